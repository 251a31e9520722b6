#include "Art/ItemArt.h"

#include <cmath>

#include "Art/ArtPalette.h"
#include "engine/render/SpriteCatalogue.h"

using namespace engine;
using namespace engine::render;

namespace Art {

void ItemArt::PaintCoin(Painter& p, float s) {
    float k = s / 64;
    Vec2 c{s / 2, s / 2};
    p.Circle(
        c, 29 * k,
        Paint::Gradient(Color::Hex(0xe09b12), kGoldLight).Outlined(3 * k, Color::Hex(0x8a5a00)));
    p.Ring(c, 21 * k, 3 * k, Paint::Flat(Color::Hex(0xc98a0c)));
    // A star pressed into the face.
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        float a = kPi / 2 + i * kPi / 5;
        float r = (i % 2 ? 6.5f : 15.0f) * k;
        star.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
    }
    p.Polygon(star, Paint::Flat(Color::Hex(0xfff1b0)).Outlined(1.5f * k, Color::Hex(0xc98a0c)));
    p.Line({c.x - 14 * k, c.y + 16 * k}, {c.x - 6 * k, c.y + 22 * k}, 4 * k,
           Paint::Flat(Color(1, 1, 1, 0.7f)));
}

void ItemArt::PaintRed(Painter& p, float s) {
    float k = s / 64;
    // A cut ruby: wide crown, pointed base.
    std::vector<Vec2> outline = {
        {8 * k, 40 * k}, {18 * k, 54 * k}, {46 * k, 54 * k}, {56 * k, 40 * k}, {32 * k, 8 * k}};
    p.Polygon(outline, Paint::Gradient(Shade(kRuby, 0.7f), Tint(kRuby, 0.25f))
                           .Outlined(3 * k, Color::Hex(0x5c0a12)));
    p.Polygon({{18 * k, 54 * k}, {24 * k, 40 * k}, {40 * k, 40 * k}, {46 * k, 54 * k}},
              Paint::Flat(Tint(kRuby, 0.35f)));
    p.Polygon({{24 * k, 40 * k}, {32 * k, 12 * k}, {40 * k, 40 * k}},
              Paint::Flat(Shade(kRuby, 0.85f)));
    p.Line({8 * k, 40 * k}, {56 * k, 40 * k}, 2 * k, Paint::Flat(Color::Hex(0x5c0a12, 0.8f)));
    p.Line({22 * k, 50 * k}, {27 * k, 44 * k}, 3 * k, Paint::Flat(Color(1, 1, 1, 0.8f)));
}

void ItemArt::PaintGreen(Painter& p, float s) {
    float k = s / 64;
    // A tall crystal.
    std::vector<Vec2> outline = {{32 * k, 60 * k}, {48 * k, 46 * k}, {48 * k, 18 * k},
                                 {32 * k, 4 * k},  {16 * k, 18 * k}, {16 * k, 46 * k}};
    p.Polygon(outline, Paint::Gradient(Shade(kEmerald, 0.7f), Tint(kEmerald, 0.3f))
                           .Outlined(3 * k, Color::Hex(0x0b4a22)));
    p.Polygon({{32 * k, 56 * k}, {40 * k, 46 * k}, {40 * k, 18 * k}, {32 * k, 9 * k}},
              Paint::Flat(Tint(kEmerald, 0.3f)));
    p.Line({23 * k, 44 * k}, {23 * k, 24 * k}, 3 * k, Paint::Flat(Color(1, 1, 1, 0.7f)));
}

void ItemArt::AddTo(SpriteCatalogue& c) {
    c.AddPainted("Art/Coin", 64, 64, {0.5f, 0.5f}, 128, [](Painter& p) { PaintCoin(p, 64); });
    c.AddPainted("Art/ResourceRed", 64, 64, {0.5f, 0.5f}, 128, [](Painter& p) { PaintRed(p, 64); });
    c.AddPainted("Art/ResourceGreen", 64, 64, {0.5f, 0.5f}, 128,
                 [](Painter& p) { PaintGreen(p, 64); });

    // Weapons point to the right; the pivot is where the hand holds them.
    c.AddPainted("Art/Pistol", 100, 60, {0.28f, 0.38f}, 100, [](Painter& p) {
        p.Polygon({{18, 34}, {38, 34}, {34, 6}, {16, 6}, {12, 12}}, Lit(Color::Hex(0x5a3e2b)));
        p.Ring({44, 28}, 7, 3, Paint::Flat(kOutline));
        p.Box({14, 30, 82, 14}, 3, Lit(kSteelDark));
        p.Box({14, 40, 80, 14}, 4, Lit(kSteel));
        for (int i = 0; i < 4; ++i)
            p.Line({20.0f + i * 5, 43}, {20.0f + i * 5, 51}, 2, Paint::Flat(kSteelDark));
        p.Box({86, 52, 6, 5}, 1, Paint::Flat(kOutline));
    });
    c.AddPainted("Art/FlameThrower", 160, 70, {0.22f, 0.4f}, 100, [](Painter& p) {
        Color tank = Color::Hex(0xd62828);
        p.Box({6, 14, 56, 42}, 20, Lit(tank));
        p.Box({14, 50, 40, 6}, 3, Paint::Flat(Color(1, 1, 1, 0.35f)));
        p.Box({46, 28, 90, 14}, 5, Lit(kSteel));
        p.Box({130, 24, 26, 22}, 6, Lit(kSteelDark));
        p.Circle({154, 35}, 6, Paint::Flat(Color::Hex(0xff9f1c)));
        p.Polygon({{70, 28}, {84, 28}, {80, 6}, {66, 6}}, Lit(Color::Hex(0x3d3d3d)));
        p.Line({36, 56}, {96, 42}, 5, Paint::Flat(kOutline));
    });
    c.AddPainted("Art/Bullet", 40, 20, {0.5f, 0.5f}, 100, [](Painter& p) {
        p.SoftEllipse({20, 10}, {20, 10}, Color::Hex(0xffd166, 0.6f), 0.9f);
        p.Line({8, 10}, {32, 10}, 8,
               Paint::Flat(Color::Hex(0xfff3c4)).Outlined(2, Color::Hex(0xe09b12)));
    });
    // A tongue of flame, its base at the left so it grows from a nozzle.
    c.AddPainted("Art/Flame", 120, 64, {0.08f, 0.5f}, 100, [](Painter& p) {
        p.SoftEllipse({62, 32}, {58, 30}, Color::Hex(0xe85d04, 0.75f), 0.7f);
        p.SoftEllipse({52, 32}, {44, 21}, Color::Hex(0xfaa307, 0.9f), 0.6f);
        p.SoftEllipse({36, 32}, {28, 12}, Color::Hex(0xffea00, 0.95f), 0.6f);
        p.SoftEllipse({22, 32}, {14, 6}, Color(1, 1, 1, 0.9f), 0.7f);
    });

    c.AddPainted("Art/Shadow", 64, 32, {0.5f, 0.5f}, 100, [](Painter& p) {
        p.SoftEllipse({32, 16}, {32, 16}, Color(0, 0, 0, 0.45f), 0.7f);
    });
    c.AddPainted("Art/Particle", 32, 32, {0.5f, 0.5f}, 100, [](Painter& p) {
        p.SoftEllipse({16, 16}, {16, 16}, kWhite, 0.9f);
    });
    c.AddPainted("Art/Spark", 48, 48, {0.5f, 0.5f}, 100, [](Painter& p) {
        std::vector<Vec2> star;
        for (int i = 0; i < 8; ++i) {
            float a = i * kPi / 4;
            float r = i % 2 ? 6.0f : 22.0f;
            star.push_back(Vec2{24, 24} + Vec2{std::cos(a), std::sin(a)} * r);
        }
        p.SoftEllipse({24, 24}, {16, 16}, Color(1, 1, 1, 0.5f), 0.9f);
        p.Polygon(star, Paint::Flat(kWhite));
    });
    c.AddPainted("Art/Puff", 64, 64, {0.5f, 0.5f}, 100, [](Painter& p) {
        p.SoftEllipse({32, 30}, {28, 24}, Color(1, 1, 1, 0.85f), 0.5f);
        p.SoftEllipse({22, 38}, {16, 14}, Color(1, 1, 1, 0.8f), 0.5f);
        p.SoftEllipse({42, 38}, {16, 14}, Color(1, 1, 1, 0.8f), 0.5f);
    });
}

}  // namespace Art
