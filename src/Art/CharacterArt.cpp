#include "Art/CharacterArt.h"

#include "Art/ArtPalette.h"
#include "Art/RigArt.h"
#include "engine/render/SpriteCatalogue.h"

using namespace engine;
using namespace engine::render;

namespace Art {

namespace {

struct Figure {
    float scale = 1;  // overall size
    float width = 1;  // broadness of the body
    Color skin;
    Color shirt;
    Color trousers;
    Color eyes;
    float lean = 0;  // head offset to the side, texels
    bool zombie = false;
};

// A standing figure seen from the front, feet at (cx, 10).
void DrawFigure(Painter& p, float cx, const Figure& f) {
    float s = f.scale;
    GroundShadow(p, {cx, 11 * s}, {36 * s * f.width, 9 * s});
    // Legs and shoes.
    float hip = 11 * s * f.width;
    for (float side : {-1.0f, 1.0f}) {
        p.Line({cx + side * hip, 40 * s}, {cx + side * hip * 1.05f, 18 * s}, 16 * s,
               Fill(f.trousers));
        p.Ellipse({cx + side * hip * 1.1f, 14 * s}, {10 * s, 6 * s},
                  Fill(Shade(f.trousers, 0.45f)));
    }
    // Arms behind the body for the player, reaching out for the zombies.
    float shoulderY = 76 * s;
    float shoulderX = 24 * s * f.width;
    for (float side : {-1.0f, 1.0f}) {
        Vec2 shoulder{cx + side * shoulderX, shoulderY};
        Vec2 hand = f.zombie ? Vec2{cx + side * (shoulderX + 20 * s), shoulderY + 4 * s}
                             : Vec2{cx + side * (shoulderX + 6 * s), 50 * s};
        p.Line(shoulder, hand, 14 * s, Fill(f.zombie ? f.skin : f.shirt));
        p.Circle(hand, 8 * s, Fill(f.skin));
    }
    // Body.
    Rect body{cx - 26 * s * f.width, 34 * s, 52 * s * f.width, 50 * s};
    p.Box(body, 16 * s, Lit(f.shirt));
    if (f.zombie) {
        // Torn hem and a stain.
        for (int i = 0; i < 4; ++i) {
            float x = body.x + 8 * s + i * body.width / 4;
            p.Polygon({{x, body.y + 2}, {x + 6 * s, body.y + 12 * s}, {x + 12 * s, body.y + 2}},
                      Paint::Eraser());
        }
        p.Ellipse({cx + 8 * s, 62 * s}, {7 * s, 5 * s}, Paint::Flat(Color::Hex(0x7a1f1f, 0.75f)));
    } else {
        // Overall straps and a pocket.
        p.Line({cx - 12 * s, 82 * s}, {cx - 12 * s, 58 * s}, 5 * s,
               Paint::Flat(Shade(f.shirt, 0.6f)));
        p.Line({cx + 12 * s, 82 * s}, {cx + 12 * s, 58 * s}, 5 * s,
               Paint::Flat(Shade(f.shirt, 0.6f)));
        p.Box({cx - 10 * s, 46 * s, 20 * s, 14 * s}, 4 * s, Fill(Shade(f.shirt, 0.8f), 2));
    }
    // Head.
    Vec2 head{cx + f.lean * s, 104 * s};
    p.Circle(head, 25 * s, Lit(f.skin));
    RigArt::PaintFace(p, head, s, f.skin, f.eyes, f.zombie);
}

}  // namespace

void CharacterArt::AddTo(SpriteCatalogue& c) {
    c.AddPainted("Art/Player", 110, 140, {0.5f, 0.07f}, 100, [](Painter& p) {
        DrawFigure(
            p, 55,
            {1.0f, 1.0f, kSkin, Color::Hex(0x2f80ed), Color::Hex(0x2b3a67), kOutline, 0, false});
    });
    c.AddPainted("Art/PlayerHand", 32, 32, {0.5f, 0.5f}, 100, [](Painter& p) {
        p.Circle({16, 16}, 11, Lit(kSkin));
    });
    c.AddPainted("Art/ZombieWalker", 130, 140, {0.5f, 0.07f}, 100, [](Painter& p) {
        DrawFigure(p, 65,
                   {1.0f, 1.0f, Color::Hex(0x86b360), Color::Hex(0x7d7461), Color::Hex(0x4b3f5e),
                    Color::Hex(0xd62828), 4, true});
    });
    c.AddPainted("Art/ZombieBrute", 190, 190, {0.5f, 0.06f}, 100, [](Painter& p) {
        DrawFigure(p, 95,
                   {1.3f, 1.35f, Color::Hex(0x5f9473), Color::Hex(0xa33b3b), Color::Hex(0x3b3b4f),
                    Color::Hex(0xffb703), -3, true});
    });
    c.AddPainted("Art/ZombieRunner", 120, 130, {0.5f, 0.07f}, 100, [](Painter& p) {
        DrawFigure(p, 60,
                   {0.9f, 0.8f, Color::Hex(0xb9c46b), Color::Hex(0x3f6fa3), Color::Hex(0x5a4a3a),
                    Color::Hex(0xff4d6d), 7, true});
    });
}

}  // namespace Art
