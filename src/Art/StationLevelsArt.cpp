#include "Art/StationLevelsArt.h"

#include <string>
#include <vector>

#include "Art/ArtPalette.h"
#include "Art/StationArt.h"
#include "engine/render/SpriteCatalogue.h"

using namespace engine;
using namespace engine::render;

namespace Art {

namespace {

// Striped awnings over the windows and the door, and planters under the windows.
void AddAwnings(Painter& p) {
    Color stripe = Color::Hex(0x2a9d8f);
    for (Rect r : {Rect{52, 170, 108, 26}, Rect{172, 176, 96, 24}, Rect{282, 170, 108, 26}}) {
        p.Polygon({{r.x, r.y}, {r.x + 8, r.yMax()}, {r.xMax() - 8, r.yMax()}, {r.xMax(), r.y}},
                  Fill(kWhite, 2));
        for (float x = r.x + 6; x < r.xMax() - 12; x += 24)
            p.Polygon({{x, r.y}, {x + 4, r.yMax()}, {x + 16, r.yMax()}, {x + 12, r.y}},
                      Paint::Flat(stripe));
        for (float x = r.x; x < r.xMax() - 4; x += 12)
            p.Circle({x + 6, r.y}, 6, Paint::Flat(stripe));
    }
    for (float x : {60.0f, 290.0f}) {
        p.Box({x, 50, 92, 20}, 4, Fill(Color::Hex(0x8d5524)));
        for (int i = 0; i < 5; ++i)
            p.Circle({x + 10 + i * 18.0f, 74}, 9, Fill(i % 2 ? Color::Hex(0x52b788) : kRuby, 2));
    }
}

// Bulbs along the roof band and a drinks machine by the wall.
void AddLightsAndMachine(Painter& p) {
    for (int i = 0; i < 13; ++i)
        p.Circle({34 + i * 31.0f, 246}, 6, Fill(i % 2 ? kGoldLight : Color::Hex(0xff8fa3), 2));
    p.Box({402, 14, 34, 120}, 6, Lit(Color::Hex(0x1d7bd8)));
    p.Box({407, 60, 24, 50}, 3, Paint::Flat(Color::Hex(0xbde0fe)));
    for (int i = 0; i < 3; ++i) p.Box({410, 66 + i * 15.0f, 18, 9}, 2, Fill(kRuby, 1));
    p.Box({410, 24, 18, 10}, 2, Paint::Flat(kOutline));
}

// Gold trim on the roof, a star on the sign and its glow.
void AddGoldTrim(Painter& p) {
    p.SoftEllipse({220, 300}, {110, 66}, kGoldLight.WithAlpha(0.35f), 0.9f);
    p.Box({22, 204, 396, 8}, 3, Fill(kGold, 2));
    p.Box({22, 248, 396, 6}, 3, Fill(kGold, 2));
    p.Box({140, 252, 160, 96}, 14, Paint::Flat(kGold).Outlined(3, kOutline));
    p.Box({152, 264, 136, 72}, 10, Paint::Flat(Color::Hex(0xfaf3dd)));
    p.Circle({220, 290}, 22, Paint::Flat(Color::Hex(0xd62839)));
    p.Polygon({{200, 296}, {220, 330}, {240, 296}}, Paint::Flat(Color::Hex(0xd62839)));
    p.Circle({212, 296}, 6, Paint::Flat(Color(1, 1, 1, 0.7f)));
    for (float x : {165.0f, 275.0f}) {
        Vec2 c{x, 300};
        std::vector<Vec2> star;
        for (int i = 0; i < 10; ++i) {
            float a = kPi / 2 + i * kPi / 5;
            float r = i % 2 ? 5.0f : 12.0f;
            star.push_back(c + Vec2{std::cos(a) * r, std::sin(a) * r});
        }
        p.Polygon(star, Fill(kGoldLight, 2));
    }
}

}  // namespace

void StationLevelsArt::AddTo(SpriteCatalogue& c) {
    for (int level = 1; level <= kLevels; ++level) {
        c.AddPainted("Art/GasStationLevel" + std::to_string(level), 440, 360, {0.5f, 0.04f}, 100,
                     [level](Painter& p) {
                         StationArt::PaintGasStation(p);
                         AddAwnings(p);
                         if (level >= 2)
                             AddLightsAndMachine(p);
                         if (level >= 3)
                             AddGoldTrim(p);
                     });
    }
}

}  // namespace Art
