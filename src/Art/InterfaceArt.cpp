#include "Art/InterfaceArt.h"

#include <cmath>

#include "Art/ArtPalette.h"
#include "Art/ItemArt.h"
#include "engine/render/SpriteCatalogue.h"

using namespace engine;
using namespace engine::render;

namespace Art {

namespace {

constexpr SpriteBorder kButtonBorder{34, 40, 34, 34};

// A rounded button with a darker lip at the bottom, so it looks pressable.
void PaintButton(Painter& p, Color face) {
    p.Box({2, 2, 92, 88}, 28, Paint::Flat(Shade(face, 0.62f)).Outlined(4, kOutline));
    p.Box({2, 12, 92, 82}, 28,
          Paint::Gradient(Shade(face, 0.92f), Tint(face, 0.2f)).Outlined(4, kOutline));
    p.Box({16, 64, 64, 16}, 8, Paint::Flat(Color(1, 1, 1, 0.28f)));
}

// An icon: white shapes with the common outline, 128 texels square.
Paint IconPaint() {
    return Paint::Flat(kWhite).Outlined(7, kOutline);
}

void AddIcon(SpriteCatalogue& c, const char* name, std::function<void(Painter&)> paint) {
    c.AddPainted(name, 128, 128, {0.5f, 0.5f}, 100, std::move(paint));
}

}  // namespace

void InterfaceArt::AddTo(SpriteCatalogue& c) {
    c.AddPainted("Art/JoystickBackground", 256, 256, {0.5f, 0.5f}, 100, [](Painter& p) {
        Vec2 m{128, 128};
        p.Circle(m, 122, Paint::Flat(Color(0.1f, 0.12f, 0.18f, 0.35f)));
        p.Ring(m, 118, 8, Paint::Flat(Color(1, 1, 1, 0.75f)));
        for (int i = 0; i < 4; ++i) {
            float a = i * kPi / 2;
            Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
            Vec2 tip = m + d * 100;
            p.Polygon({tip, tip - d * 16 + n * 14, tip - d * 16 - n * 14},
                      Paint::Flat(Color(1, 1, 1, 0.6f)));
        }
    });
    c.AddPainted("Art/JoystickHandle", 128, 128, {0.5f, 0.5f}, 100, [](Painter& p) {
        p.SoftEllipse({64, 58}, {62, 62}, Color(0, 0, 0, 0.3f), 0.4f);
        p.Circle({64, 66}, 54,
                 Paint::Gradient(Color::Hex(0xd6dde8), kWhite).Outlined(5, Color::Hex(0x5c677a)));
        p.Circle({64, 66}, 30, Paint::Flat(Color::Hex(0xe9eef5)).Outlined(3, Color::Hex(0xb5bfcc)));
    });

    c.AddPainted("Art/UI/Panel", 96, 96, {0.5f, 0.5f}, 100,
                 [](Painter& p) {
                     p.Box({2, 2, 92, 92}, 30,
                           Paint::Gradient(Color::Hex(0x1b2538, 0.96f), Color::Hex(0x2b3a57, 0.96f))
                               .Outlined(5, Color::Hex(0x0c111c)));
                     p.Box({9, 9, 78, 78}, 24,
                           Paint::Flat(Color(0, 0, 0, 0)).Outlined(2, Color(1, 1, 1, 0.12f)));
                 },
                 {38, 38, 38, 38});
    c.AddPainted(
        "Art/UI/PanelLight", 96, 96, {0.5f, 0.5f}, 100,
        [](Painter& p) {
            p.Box(
                {2, 2, 92, 92}, 30,
                Paint::Gradient(Color::Hex(0xdfe6ef), Color::Hex(0xf7f9fc)).Outlined(5, kOutline));
        },
        {38, 38, 38, 38});
    c.AddPainted(
        "Art/UI/Button", 96, 96, {0.5f, 0.5f}, 100,
        [](Painter& p) { PaintButton(p, Color::Hex(0xf2f4f7)); }, kButtonBorder);
    struct Face {
        const char* name;
        unsigned rgb;
    };
    for (Face f : {Face{"Art/UI/ButtonGreen", 0x3ccf4e}, Face{"Art/UI/ButtonYellow", 0xffc53d},
                   Face{"Art/UI/ButtonBlue", 0x3a86ff}, Face{"Art/UI/ButtonRed", 0xef476f}}) {
        Color face = Color::Hex(f.rgb);
        c.AddPainted(
            f.name, 96, 96, {0.5f, 0.5f}, 100, [face](Painter& p) { PaintButton(p, face); },
            kButtonBorder);
    }

    c.AddPainted("Art/UI/White", 8, 8, {0.5f, 0.5f}, 100, [](Painter& p) {
        p.Box({0, 0, 8, 8}, 0, Paint::Flat(kWhite));
    });
    c.AddPainted("Art/UI/Circle", 128, 128, {0.5f, 0.5f}, 100, [](Painter& p) {
        p.Circle({64, 64}, 63, Paint::Flat(kWhite));
    });
    // A loading ring: with a radial fill it reads as the usual spinning arc.
    c.AddPainted("Art/UI/Ring", 128, 128, {0.5f, 0.5f}, 100, [](Painter& p) {
        p.Ring({64, 64}, 54, 16, Paint::Flat(kWhite));
    });
    c.AddPainted("Art/UI/RoundedBar", 64, 32, {0.5f, 0.5f}, 100,
                 [](Painter& p) {
                     p.Box({0, 0, 64, 32}, 16, Paint::Flat(kWhite));
                 },
                 {16, 16, 16, 16});
    c.AddPainted("Art/UI/BarFrame", 64, 40, {0.5f, 0.5f}, 100,
                 [](Painter& p) {
                     p.Box({1, 1, 62, 38}, 19,
                           Paint::Flat(Color::Hex(0x151b27, 0.85f)).Outlined(4, kOutline));
                 },
                 {20, 20, 20, 20});
    c.AddPainted("Art/UI/Checkbox", 72, 72, {0.5f, 0.5f}, 100, [](Painter& p) {
        p.Box({3, 3, 66, 66}, 16,
              Paint::Gradient(Color::Hex(0xdfe6ef), kWhite).Outlined(5, kOutline));
    });
    c.AddPainted("Art/UI/Checkmark", 72, 72, {0.5f, 0.5f}, 100, [](Painter& p) {
        Paint tick = Paint::Flat(Color::Hex(0x2fb14a));
        p.Line({16, 38}, {30, 22}, 11, tick);
        p.Line({30, 22}, {58, 54}, 11, tick);
    });
    c.AddPainted("Art/UI/SliderHandle", 72, 72, {0.5f, 0.5f}, 100, [](Painter& p) {
        p.SoftEllipse({36, 32}, {34, 34}, Color(0, 0, 0, 0.3f), 0.4f);
        p.Circle({36, 37}, 28, Paint::Gradient(Color::Hex(0xdfe6ef), kWhite).Outlined(5, kOutline));
    });

    AddIcon(c, "Art/UI/IconPause", [](Painter& p) {
        p.Box({30, 22, 24, 84}, 8, IconPaint());
        p.Box({74, 22, 24, 84}, 8, IconPaint());
    });
    AddIcon(c, "Art/UI/IconPlay", [](Painter& p) {
        p.Polygon({{36, 18}, {36, 110}, {108, 64}}, IconPaint());
    });
    AddIcon(c, "Art/UI/IconClose", [](Painter& p) {
        p.Line({30, 30}, {98, 98}, 24, IconPaint());
        p.Line({30, 98}, {98, 30}, 24, IconPaint());
        p.Line({30, 30}, {98, 98}, 10, Paint::Flat(kWhite));
    });
    AddIcon(c, "Art/UI/IconSettings", [](Painter& p) {
        Vec2 m{64, 64};
        for (int i = 0; i < 8; ++i) {
            float a = i * kPi / 4;
            Vec2 d{std::cos(a), std::sin(a)};
            p.Line(m + d * 30, m + d * 50, 20, IconPaint());
        }
        p.Circle(m, 38, IconPaint());
        p.Circle(m, 14, Paint::Flat(kOutline));
    });
    AddIcon(c, "Art/UI/IconMusic", [](Painter& p) {
        p.Line({54, 36}, {54, 106}, 12, IconPaint());
        p.Polygon({{48, 112}, {104, 98}, {104, 78}, {48, 92}}, IconPaint());
        p.Line({98, 26}, {98, 96}, 12, IconPaint());
        p.Ellipse({40, 34}, {20, 15}, IconPaint());
        p.Ellipse({84, 24}, {20, 15}, IconPaint());
    });
    AddIcon(c, "Art/UI/IconSound", [](Painter& p) {
        p.Polygon({{18, 48}, {18, 80}, {42, 80}, {70, 104}, {70, 24}, {42, 48}}, IconPaint());
        p.Ring({70, 64}, 26, 9, Paint::Flat(kWhite).Outlined(3, kOutline));
        p.Box({40, 10, 30, 108}, 0, Paint::Eraser());
        p.Polygon({{18, 48}, {18, 80}, {42, 80}, {70, 104}, {70, 24}, {42, 48}}, IconPaint());
        p.Ring({70, 64}, 46, 9, Paint::Flat(kWhite).Outlined(3, kOutline));
        p.Box({40, 4, 32, 120}, 0, Paint::Eraser());
        p.Polygon({{18, 48}, {18, 80}, {42, 80}, {70, 104}, {70, 24}, {42, 48}}, IconPaint());
    });
    AddIcon(c, "Art/UI/IconEye", [](Painter& p) {
        p.Ellipse({64, 64}, {56, 32}, IconPaint());
        p.Circle({64, 64}, 20, Paint::Flat(Color::Hex(0x3a86ff)).Outlined(5, kOutline));
        p.Circle({64, 64}, 8, Paint::Flat(kOutline));
    });
    AddIcon(c, "Art/UI/IconExit", [](Painter& p) {
        p.Box({14, 14, 60, 100}, 8, IconPaint());
        p.Box({28, 28, 32, 72}, 4, Paint::Flat(Color::Hex(0x2b3a57)));
        p.Line({60, 64}, {104, 64}, 16, IconPaint());
        p.Polygon({{92, 40}, {120, 64}, {92, 88}}, IconPaint());
        p.Line({62, 64}, {100, 64}, 4, Paint::Flat(kWhite));
    });
    AddIcon(c, "Art/UI/IconDocument", [](Painter& p) {
        p.Polygon({{24, 10}, {24, 118}, {82, 118}, {104, 96}, {104, 10}}, IconPaint());
        for (float y : {86.0f, 66.0f, 46.0f, 26.0f})
            p.Line({40, y}, {88, y}, 6, Paint::Flat(Color::Hex(0x8a94a6)));
    });
    AddIcon(c, "Art/UI/IconRepair", [](Painter& p) {
        p.Line({36, 36}, {84, 84}, 22, IconPaint());
        p.Circle({92, 92}, 24, IconPaint());
        p.Box({88, 96, 20, 32}, 0, Paint::Eraser());
        p.Circle({30, 30}, 14, IconPaint());
        p.Line({40, 40}, {82, 82}, 8, Paint::Flat(kWhite));
    });
    AddIcon(c, "Art/UI/IconUpgrade", [](Painter& p) {
        p.Polygon({{64, 118}, {114, 64}, {84, 64}, {84, 12}, {44, 12}, {44, 64}, {14, 64}},
                  Paint::Flat(Color::Hex(0x3ccf4e)).Outlined(7, kOutline));
    });
    AddIcon(c, "Art/UI/IconHeart", [](Painter& p) {
        p.Circle({44, 80}, 28, Paint::Flat(kRuby));
        p.Circle({84, 80}, 28, Paint::Flat(kRuby));
        p.Polygon({{18, 70}, {64, 14}, {110, 70}, {64, 84}}, Paint::Flat(kRuby));
        p.Circle({38, 88}, 7, Paint::Flat(Color(1, 1, 1, 0.6f)));
    });
    AddIcon(c, "Art/UI/IconLock", [](Painter& p) {
        p.Ring({64, 78}, 26, 14, IconPaint());
        p.Box({24, 14, 80, 66}, 12, Paint::Flat(kGold).Outlined(7, kOutline));
        p.Circle({64, 50}, 9, Paint::Flat(kOutline));
    });
    AddIcon(c, "Art/UI/IconCoin", [](Painter& p) { ItemArt::PaintCoin(p, 128); });
    AddIcon(c, "Art/UI/IconRed", [](Painter& p) { ItemArt::PaintRed(p, 128); });
    AddIcon(c, "Art/UI/IconGreen", [](Painter& p) { ItemArt::PaintGreen(p, 128); });
}

}  // namespace Art
