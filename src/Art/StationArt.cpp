#include "Art/StationArt.h"

#include <cmath>

#include "Art/ArtPalette.h"
#include "engine/render/SpriteCatalogue.h"

using namespace engine;
using namespace engine::render;

namespace Art {

namespace {

// A car seen from the side, facing left, wheels on y = 24.
void DrawCar(Painter& p, Color body) {
    GroundShadow(p, {120, 12}, {110, 12});
    // Cabin with windows.
    p.Polygon({{52, 58}, {76, 100}, {160, 100}, {188, 58}}, Lit(Tint(body, 0.05f)));
    Color glass = Color::Hex(0xbfe6ff);
    p.Polygon({{64, 62}, {82, 92}, {116, 92}, {116, 62}},
              Paint::Gradient(Shade(glass, 0.85f), glass).Outlined(2, kOutline));
    p.Polygon({{124, 62}, {124, 92}, {156, 92}, {176, 62}},
              Paint::Gradient(Shade(glass, 0.85f), glass).Outlined(2, kOutline));
    p.Line({84, 88}, {96, 70}, 4, Paint::Flat(Color(1, 1, 1, 0.7f)));
    // Body.
    p.Box({8, 22, 224, 42}, 18, Lit(body));
    p.Line({20, 44}, {220, 44}, 3, Paint::Flat(Shade(body, 0.75f)));
    p.Box({110, 46, 14, 4}, 2, Paint::Flat(Shade(body, 0.55f)));
    // Lights and bumpers.
    p.Ellipse({16, 46}, {7, 6}, Fill(Color::Hex(0xfff3b0), 2));
    p.Box({222, 40, 10, 12}, 4, Fill(Color::Hex(0xff3b30), 2));
    p.Box({2, 24, 22, 9}, 4, Fill(kSteel, 2));
    p.Box({216, 24, 22, 9}, 4, Fill(kSteel, 2));
    // Wheels.
    for (float x : {58.0f, 182.0f}) {
        p.Circle({x, 26}, 21, Fill(Color::Hex(0x23252b)));
        p.Circle({x, 26}, 10, Fill(Color::Hex(0xb8c0cc), 2));
        p.Circle({x, 26}, 3, Paint::Flat(kSteelDark));
    }
}

void DrawWallLevel(Painter& p, int level) {
    const float w = static_cast<float>(p.width());
    GroundShadow(p, {w / 2, 14}, {w * 0.6f, 10});
    if (level == 1) {
        // Wooden palisade: pointed planks and two rails; ten planks across so it tiles.
        Color wood = Color::Hex(0xb77b45);
        for (int i = 0; i < 10; ++i) {
            float x0 = i * 40.0f + 3, x1 = x0 + 34;
            float top = 100.0f + ((i * 7) % 3) * 4;
            p.Polygon({{x0, 12}, {x0, top}, {(x0 + x1) / 2, top + 14}, {x1, top}, {x1, 12}},
                      Lit(i % 2 ? wood : Shade(wood, 0.92f)));
            p.Line({x0 + 10, 30}, {x0 + 10, top - 6}, 2, Paint::Flat(Shade(wood, 0.7f)));
        }
        for (float y : {36.0f, 82.0f}) {
            p.Box({0, y - 7, w, 14}, 0, Paint::Flat(Shade(wood, 0.62f)));
            p.Line({0, y + 7}, {w, y + 7}, 2, Paint::Flat(kOutline));
            p.Line({0, y - 7}, {w, y - 7}, 2, Paint::Flat(kOutline));
            for (int i = 0; i < 10; ++i)
                p.Circle({i * 40.0f + 20, y}, 2.5f, Paint::Flat(kSteelDark));
        }
    } else if (level == 2) {
        // Stone blocks in a running bond, four blocks across so it tiles.
        Color stone = Color::Hex(0x9aa3ad);
        p.Box({0, 12, w, 98}, 0, Paint::Flat(Color::Hex(0x4a4f57)));
        for (int row = 0; row < 4; ++row) {
            float y = 14 + row * 24.0f;
            float offset = row % 2 ? 50.0f : 0.0f;
            for (int i = -1; i < 5; ++i) {
                float x = offset + i * 100.0f;
                Color c = ((i + row) % 3 == 0) ? Shade(stone, 0.9f)
                                               : ((i + row) % 3 == 1 ? stone : Tint(stone, 0.08f));
                p.Box({x + 3, y + 2, 94, 20}, 5, Lit(c, 2));
            }
        }
        p.Box({0, 108, w, 14}, 4, Lit(Shade(stone, 0.85f)));
    } else {
        // Steel panels with rivets, a hazard band and spikes; four panels across.
        Color steel = Color::Hex(0x5c6a7a);
        for (int i = 0; i < 4; ++i) {
            float x = i * 100.0f;
            p.Box({x + 2, 12, 96, 96}, 6, Lit(i % 2 ? steel : Shade(steel, 0.92f)));
            for (float rx : {x + 12, x + 88})
                for (float ry : {24.0f, 96.0f})
                    p.Circle({rx, ry}, 4, Fill(Tint(steel, 0.35f), 1.5f));
        }
        p.Box({0, 50, w, 22}, 0, Paint::Flat(Color::Hex(0xf2c230)));
        for (int i = 0; i < 20; ++i) {
            float x = i * 20.0f;
            p.Polygon({{x, 50}, {x + 10, 50}, {x + 20, 72}, {x + 10, 72}}, Paint::Flat(kOutline));
        }
        p.Line({0, 50}, {w, 50}, 2, Paint::Flat(kOutline));
        p.Line({0, 72}, {w, 72}, 2, Paint::Flat(kOutline));
        for (int i = 0; i < 8; ++i) {
            float x = i * 50.0f + 25;
            p.Polygon({{x - 12, 106}, {x, 136}, {x + 12, 106}}, Lit(Color::Hex(0xc9d1d9), 2));
        }
    }
}

}  // namespace

void StationArt::PaintGasStation(Painter& p) {
    GroundShadow(p, {220, 16}, {210, 16});
    Color wall = Color::Hex(0xf1e9d8);
    Color red = Color::Hex(0xd62839);
    p.Box({36, 14, 368, 200}, 6, Lit(wall));
    // Brick skirting along the bottom.
    p.Box({36, 14, 368, 30}, 4, Fill(Color::Hex(0xb5651d)));
    for (int i = 0; i < 12; ++i)
        p.Line({48.0f + i * 30, 18}, {48.0f + i * 30, 40}, 2,
               Paint::Flat(kOutline.WithAlpha(0.4f)));
    // Windows and the glass door.
    Color glass = Color::Hex(0x8ecae6);
    for (float x : {60.0f, 290.0f}) {
        p.Box({x, 84, 92, 84}, 6,
              Paint::Gradient(Shade(glass, 0.8f), Tint(glass, 0.2f)).Outlined(4, kOutline));
        p.Line({x + 18, 100}, {x + 42, 150}, 8, Paint::Flat(Color(1, 1, 1, 0.45f)));
        p.Line({x + 46, 84}, {x + 46, 168}, 4, Paint::Flat(kOutline));
    }
    p.Box({178, 44, 84, 128}, 6, Paint::Gradient(Shade(glass, 0.7f), glass).Outlined(4, kOutline));
    p.Line({220, 44}, {220, 172}, 4, Paint::Flat(kOutline));
    p.Box({205, 100, 6, 20}, 3, Paint::Flat(kSteel));
    p.Box({229, 100, 6, 20}, 3, Paint::Flat(kSteel));
    // Roof band with stripes, and the sign.
    p.Box({22, 206, 396, 46}, 10, Lit(red));
    p.Box({22, 222, 396, 10}, 0, Paint::Flat(kWhite));
    p.Box({140, 252, 160, 96}, 14, Lit(Color::Hex(0x1d3557)));
    p.Box({152, 264, 136, 72}, 10, Paint::Flat(Color::Hex(0xfaf3dd)));
    // A fuel drop on the sign.
    p.Circle({220, 290}, 22, Paint::Flat(red));
    p.Polygon({{200, 296}, {220, 330}, {240, 296}}, Paint::Flat(red));
    p.Circle({212, 296}, 6, Paint::Flat(Color(1, 1, 1, 0.7f)));
    p.Line({170, 252}, {170, 214}, 8, Paint::Flat(kSteelDark));
    p.Line({270, 252}, {270, 214}, 8, Paint::Flat(kSteelDark));
}

void StationArt::AddTo(SpriteCatalogue& c) {
    struct CarColour {
        const char* name;
        unsigned rgb;
    };
    for (CarColour car :
         {CarColour{"Art/CarRed", 0xe63946}, CarColour{"Art/CarBlue", 0x3a86ff},
          CarColour{"Art/CarYellow", 0xffc300}, CarColour{"Art/CarGreen", 0x2ec4b6}}) {
        Color body = Color::Hex(car.rgb);
        c.AddPainted(car.name, 240, 110, {0.5f, 0.1f}, 100,
                     [body](Painter& p) { DrawCar(p, body); });
    }

    c.AddPainted("Art/GasStation", 440, 360, {0.5f, 0.04f}, 100,
                 [](Painter& p) { StationArt::PaintGasStation(p); });

    c.AddPainted("Art/GasPump", 90, 150, {0.5f, 0.05f}, 100, [](Painter& p) {
        GroundShadow(p, {42, 10}, {40, 9});
        Color red = Color::Hex(0xe63946);
        p.Box({12, 6, 62, 16}, 5, Fill(kSteel));
        p.Box({16, 18, 54, 112}, 10, Lit(red));
        p.Box({12, 124, 62, 20}, 8, Lit(Shade(red, 0.75f)));
        p.Box({24, 78, 38, 32}, 5, Fill(Color::Hex(0x14213d)));
        p.Box({28, 94, 30, 10}, 2, Paint::Flat(Color::Hex(0x80ed99)));
        p.Box({28, 82, 18, 8}, 2, Paint::Flat(Color::Hex(0x80ed99, 0.7f)));
        p.Box({26, 30, 34, 36}, 6, Fill(Tint(red, 0.35f), 2));
        // Hose and nozzle on the side.
        p.Line({70, 100}, {82, 60}, 6, Paint::Flat(kOutline));
        p.Line({82, 60}, {78, 30}, 6, Paint::Flat(kOutline));
        p.Box({72, 26, 14, 26}, 4, Fill(kSteelDark, 2));
    });

    for (int level = 1; level <= 3; ++level) {
        c.AddPainted("Art/Wall" + std::to_string(level), 400, 140, {0.5f, 0.1f}, 100,
                     [level](Painter& p) { DrawWallLevel(p, level); });
    }

    // A stretch of road 2 units long that tiles sideways: kerbs, edge lines, centre dashes.
    c.AddPainted("Art/Road", 200, 260, {0.5f, 0.5f}, 100, [](Painter& p) {
        Color asphalt = Color::Hex(0x4b4e57);
        p.Box({0, 0, 200, 260}, 0, Paint::Flat(asphalt));
        p.Speckles({0, 20, 200, 220}, 90, 1.0f, 2.5f, Color::Hex(0x6b6f7a, 0.7f), 11, true);
        p.Speckles({0, 20, 200, 220}, 60, 1.0f, 2.0f, Color::Hex(0x363840, 0.8f), 23, true);
        p.Box({0, 0, 200, 18}, 0, Paint::Flat(Color::Hex(0xa9a9a9)));
        p.Box({0, 242, 200, 18}, 0, Paint::Flat(Color::Hex(0xa9a9a9)));
        for (int i = 0; i < 4; ++i) {
            p.Line({i * 50.0f, 2}, {i * 50.0f, 16}, 2, Paint::Flat(Color::Hex(0x7d7d7d)));
            p.Line({i * 50.0f, 244}, {i * 50.0f, 258}, 2, Paint::Flat(Color::Hex(0x7d7d7d)));
        }
        p.Box({0, 26, 200, 6}, 0, Paint::Flat(Color::Hex(0xf5f5f5, 0.9f)));
        p.Box({0, 228, 200, 6}, 0, Paint::Flat(Color::Hex(0xf5f5f5, 0.9f)));
        p.Box({30, 125, 110, 10}, 3, Paint::Flat(Color::Hex(0xffd166)));
    });

    // Dry grass that tiles in both directions.
    c.AddPainted("Art/Ground", 200, 200, {0.5f, 0.5f}, 100, [](Painter& p) {
        p.Box({0, 0, 200, 200}, 0, Paint::Flat(Color::Hex(0x98b562)));
        p.Speckles({0, 0, 200, 200}, 28, 8, 18, Color::Hex(0x86a554, 0.6f), 5, true);
        p.Speckles({0, 0, 200, 200}, 40, 1.5f, 3.5f, Color::Hex(0x6f8d43, 0.9f), 7, true);
        p.Speckles({0, 0, 200, 200}, 30, 1.5f, 3.0f, Color::Hex(0xc5d98a, 0.9f), 13, true);
        p.Speckles({0, 0, 200, 200}, 8, 2.5f, 4.0f, Color::Hex(0xb9b2a0, 1.0f), 17, true);
    });

    c.AddPainted("Art/DoorClosed", 140, 180, {0.5f, 0.05f}, 100, [](Painter& p) {
        GroundShadow(p, {70, 10}, {64, 9});
        Color wood = Color::Hex(0x9c6644);
        p.Box({8, 8, 124, 166}, 8, Fill(kSteelDark));
        p.Box({20, 8, 100, 150}, 4, Lit(wood));
        for (int i = 1; i < 4; ++i)
            p.Line({20.0f + i * 25, 12}, {20.0f + i * 25, 154}, 3, Paint::Flat(Shade(wood, 0.65f)));
        for (float y : {40.0f, 126.0f}) p.Box({16, y - 8, 108, 16}, 3, Fill(kSteel, 2));
        p.Circle({100, 84}, 7, Fill(kGold, 2));
    });
    c.AddPainted("Art/DoorOpen", 140, 180, {0.5f, 0.05f}, 100, [](Painter& p) {
        GroundShadow(p, {70, 10}, {64, 9});
        Color wood = Color::Hex(0x9c6644);
        p.Box({8, 8, 124, 166}, 8, Fill(kSteelDark));
        p.Box({20, 8, 100, 150}, 4, Paint::Gradient(Color::Hex(0x1b1b1f), Color::Hex(0x34343c)));
        // The door swung inwards, seen edge-on against the left post.
        p.Polygon({{20, 8}, {44, 20}, {44, 150}, {20, 158}}, Lit(wood, 2));
    });

    // Lock overlay pieces: a dark veil, a padlock and hazard tape.
    c.AddPainted("Art/LockShade", 128, 128, {0.5f, 0.5f}, 100,
                 [](Painter& p) {
                     p.Box({2, 2, 124, 124}, 24, Paint::Flat(Color::Hex(0x10151f, 0.72f)));
                 },
                 {36, 36, 36, 36});
    c.AddPainted("Art/LockPadlock", 100, 120, {0.5f, 0.5f}, 100, [](Painter& p) {
        GroundShadow(p, {50, 8}, {38, 7});
        p.Ring({50, 72}, 24, 11, Fill(Color::Hex(0xc0c7d1)));
        p.Box({14, 10, 72, 62}, 12, Lit(kGold));
        p.Circle({50, 48}, 8, Paint::Flat(kOutline));
        p.Polygon({{45, 46}, {55, 46}, {53, 26}, {47, 26}}, Paint::Flat(kOutline));
    });
    c.AddPainted("Art/LockTape", 200, 40, {0.5f, 0.5f}, 100, [](Painter& p) {
        p.Box({0, 4, 200, 32}, 0, Paint::Flat(Color::Hex(0xffc300)));
        for (int i = -1; i < 10; ++i) {
            float x = i * 20.0f;
            p.Polygon({{x, 4}, {x + 10, 4}, {x + 20, 36}, {x + 10, 36}}, Paint::Flat(kOutline));
        }
        p.Line({0, 4}, {200, 4}, 2, Paint::Flat(kOutline));
        p.Line({0, 36}, {200, 36}, 2, Paint::Flat(kOutline));
    });

    // The pay-in circle on the ground: a bright ring, dashes and a faint fill.
    c.AddPainted("Art/PayCircle", 220, 220, {0.5f, 0.5f}, 100, [](Painter& p) {
        Vec2 c0{110, 110};
        p.Circle(c0, 100, Paint::Flat(Color(1, 1, 1, 0.16f)));
        p.Ring(c0, 100, 9, Paint::Flat(Color(1, 1, 1, 0.92f)));
        for (int i = 0; i < 24; ++i) {
            float a0 = i * (2 * kPi / 24), a1 = a0 + 0.16f;
            Vec2 from = c0 + Vec2{std::cos(a0), std::sin(a0)} * 82;
            Vec2 to = c0 + Vec2{std::cos(a1), std::sin(a1)} * 82;
            p.Line(from, to, 5, Paint::Flat(Color(1, 1, 1, 0.7f)));
        }
    });
}

}  // namespace Art
