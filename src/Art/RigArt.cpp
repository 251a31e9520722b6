#include "Art/RigArt.h"

#include <string>

#include "Art/ArtPalette.h"
#include "engine/render/SpriteCatalogue.h"

using namespace engine;
using namespace engine::render;

namespace Art {

namespace {

struct Kind {
    const char* name;  // "Art/<name>Body" and so on
    float scale;
    float width;
    Color skin;
    Color shirt;
    Color trousers;
    Color eyes;
    bool zombie;
};

const Kind kKinds[] = {
    {"Player", 1.0f, 1.0f, kSkin, Color::Hex(0x2f80ed), Color::Hex(0x2b3a67), kOutline, false},
    {"Zombie", 1.0f, 1.0f, Color::Hex(0x86b360), Color::Hex(0x7d7461), Color::Hex(0x4b3f5e),
     Color::Hex(0xd62828), true},
    {"ZombieBrute", 1.3f, 1.35f, Color::Hex(0x5f9473), Color::Hex(0xa33b3b), Color::Hex(0x3b3b4f),
     Color::Hex(0xffb703), true},
};

// Sizes in texels at 100 a unit, before the kind's scale.
constexpr float kBodyW = 64, kBodyH = 62;  // pivot at the hips
constexpr float kHeadW = 68, kHeadH = 70;  // pivot at the neck
constexpr float kArmW = 24, kArmH = 50;    // pivot at the shoulder
constexpr float kLegW = 26, kLegH = 38;    // pivot at the hip

void DrawBody(Painter& p, const Kind& k) {
    float s = k.scale, w = k.width;
    float cx = p.width() / 2.0f;
    Rect body{cx - 26 * s * w, 6 * s, 52 * s * w, 50 * s};
    p.Box(body, 16 * s, Lit(k.shirt));
    if (k.zombie) {
        for (int i = 0; i < 4; ++i) {
            float x = body.x + 8 * s + i * body.width / 4;
            p.Polygon({{x, body.y + 2}, {x + 6 * s, body.y + 12 * s}, {x + 12 * s, body.y + 2}},
                      Paint::Eraser());
        }
        p.Ellipse({cx + 8 * s, body.y + 28 * s}, {7 * s, 5 * s},
                  Paint::Flat(Color::Hex(0x7a1f1f, 0.75f)));
    } else {
        Color strap = Shade(k.shirt, 0.6f);
        p.Line({cx - 12 * s, body.yMax() - 2 * s}, {cx - 12 * s, body.y + 24 * s}, 5 * s,
               Paint::Flat(strap));
        p.Line({cx + 12 * s, body.yMax() - 2 * s}, {cx + 12 * s, body.y + 24 * s}, 5 * s,
               Paint::Flat(strap));
        p.Box({cx - 10 * s, body.y + 12 * s, 20 * s, 14 * s}, 4 * s, Fill(Shade(k.shirt, 0.8f), 2));
    }
}

void DrawHead(Painter& p, const Kind& k) {
    float s = k.scale;
    Vec2 head{p.width() / 2.0f, 30 * s};
    p.Circle(head, 25 * s, Lit(k.skin));
    RigArt::PaintFace(p, head, s, k.skin, k.eyes, k.zombie);
}

// Hangs down from the shoulder at the top; the hand at the bottom.
void DrawArm(Painter& p, const Kind& k) {
    float s = k.scale;
    float cx = p.width() / 2.0f;
    Vec2 shoulder{cx, p.height() - 8 * s}, hand{cx, 10 * s};
    p.Line(shoulder, hand, 14 * s, Fill(k.zombie ? k.skin : k.shirt));
    p.Circle(hand, 8 * s, Fill(k.skin));
}

// Hangs down from the hip at the top; the shoe at the bottom, pointing forwards (+x).
void DrawLeg(Painter& p, const Kind& k) {
    float s = k.scale;
    float cx = p.width() / 2.0f;
    p.Line({cx, p.height() - 6 * s}, {cx, 12 * s}, 16 * s, Fill(k.trousers));
    p.Ellipse({cx + 2 * s, 8 * s}, {10 * s, 6 * s}, Fill(Shade(k.trousers, 0.45f)));
}

int Texels(float v) {
    return static_cast<int>(v + 0.5f);
}

void AddFigureParts(SpriteCatalogue& c, const Kind& k) {
    std::string base = std::string("Art/") + k.name;
    float s = k.scale;
    c.AddPainted(base + "Body", Texels(kBodyW * s * k.width), Texels(kBodyH * s), {0.5f, 0.1f}, 100,
                 [k](Painter& p) { DrawBody(p, k); });
    c.AddPainted(base + "Head", Texels(kHeadW * s), Texels(kHeadH * s), {0.5f, 0.08f}, 100,
                 [k](Painter& p) { DrawHead(p, k); });
    c.AddPainted(base + "Arm", Texels(kArmW * s), Texels(kArmH * s), {0.5f, 0.86f}, 100,
                 [k](Painter& p) { DrawArm(p, k); });
    c.AddPainted(base + "Leg", Texels(kLegW * s), Texels(kLegH * s), {0.5f, 0.88f}, 100,
                 [k](Painter& p) { DrawLeg(p, k); });
}

// The car without its wheels: the wheels turn as parts of their own.
void DrawCarBody(Painter& p, Color body) {
    Color glass = Color::Hex(0xbfe6ff);
    p.Polygon({{52, 48}, {76, 90}, {160, 90}, {188, 48}}, Lit(Tint(body, 0.05f)));
    p.Polygon({{64, 52}, {82, 82}, {116, 82}, {116, 52}},
              Paint::Gradient(Shade(glass, 0.85f), glass).Outlined(2, kOutline));
    p.Polygon({{124, 52}, {124, 82}, {156, 82}, {176, 52}},
              Paint::Gradient(Shade(glass, 0.85f), glass).Outlined(2, kOutline));
    p.Line({84, 78}, {96, 60}, 4, Paint::Flat(Color(1, 1, 1, 0.7f)));
    p.Box({8, 12, 224, 42}, 18, Lit(body));
    p.Line({20, 34}, {220, 34}, 3, Paint::Flat(Shade(body, 0.75f)));
    // Dark wheel arches the wheels sit in.
    for (float x : {58.0f, 182.0f}) p.Ellipse({x, 14}, {25, 16}, Paint::Flat(Color::Hex(0x15161a)));
    p.Ellipse({16, 36}, {7, 6}, Fill(Color::Hex(0xfff3b0), 2));
    p.Box({222, 30, 10, 12}, 4, Fill(Color::Hex(0xff3b30), 2));
    p.Box({2, 14, 22, 9}, 4, Fill(kSteel, 2));
    p.Box({216, 14, 22, 9}, 4, Fill(kSteel, 2));
}

void DrawWheel(Painter& p) {
    Vec2 c{24, 24};
    p.Circle(c, 21, Fill(Color::Hex(0x23252b)));
    p.Circle(c, 10, Fill(Color::Hex(0xb8c0cc), 2));
    // Spokes, so a turning wheel shows it turns.
    for (int i = 0; i < 3; ++i) {
        float a = i * (kPi / 3);
        Vec2 d{std::cos(a) * 9, std::sin(a) * 9};
        p.Line(c - d, c + d, 3, Paint::Flat(kSteelDark));
    }
    p.Circle(c, 3, Paint::Flat(kSteelDark));
}

}  // namespace

void RigArt::PaintFace(Painter& p, Vec2 head, float s, Color skin, Color eyes, bool zombie) {
    if (zombie) {
        Color white = Color::Hex(0xfff2a8);
        p.Circle({head.x - 9 * s, head.y + 2 * s}, 6 * s, Fill(white, 2));
        p.Circle({head.x + 9 * s, head.y + 3 * s}, 4.5f * s, Fill(white, 2));
        p.Circle({head.x - 9 * s, head.y + 2 * s}, 2.5f * s, Paint::Flat(eyes));
        p.Circle({head.x + 9 * s, head.y + 3 * s}, 2 * s, Paint::Flat(eyes));
        // Open mouth with two teeth, and messy hair tufts.
        p.Ellipse({head.x + 1 * s, head.y - 12 * s}, {9 * s, 5 * s}, Fill(Color::Hex(0x3a1414), 2));
        p.Box({head.x - 4 * s, head.y - 10 * s, 3 * s, 4 * s}, 1, Paint::Flat(kWhite));
        p.Box({head.x + 2 * s, head.y - 10 * s, 3 * s, 4 * s}, 1, Paint::Flat(kWhite));
        p.Polygon({{head.x - 18 * s, head.y + 16 * s},
                   {head.x - 6 * s, head.y + 30 * s},
                   {head.x - 2 * s, head.y + 18 * s},
                   {head.x + 8 * s, head.y + 28 * s},
                   {head.x + 14 * s, head.y + 16 * s}},
                  Paint::Flat(Shade(skin, 0.55f)));
        return;
    }
    p.Circle({head.x - 8 * s, head.y}, 3.5f * s, Paint::Flat(kOutline));
    p.Circle({head.x + 8 * s, head.y}, 3.5f * s, Paint::Flat(kOutline));
    p.Line({head.x - 7 * s, head.y - 10 * s}, {head.x + 7 * s, head.y - 10 * s}, 3 * s,
           Paint::Flat(kOutline));
    Color blush = Color::Hex(0xf28b82, 0.6f);
    p.Circle({head.x - 15 * s, head.y - 6 * s}, 4 * s, Paint::Flat(blush));
    p.Circle({head.x + 15 * s, head.y - 6 * s}, 4 * s, Paint::Flat(blush));
    // Cap with a brim.
    Color cap = Color::Hex(0xe5383b);
    p.Box({head.x - 24 * s, head.y + 8 * s, 48 * s, 22 * s}, 11 * s, Lit(cap));
    p.Box({head.x - 30 * s, head.y + 6 * s, 60 * s, 8 * s}, 4 * s, Fill(Shade(cap, 0.8f)));
    p.Circle({head.x, head.y + 20 * s}, 4 * s, Paint::Flat(kWhite));
}

void RigArt::AddTo(SpriteCatalogue& c) {
    for (const Kind& k : kKinds) AddFigureParts(c, k);

    // The rig's own body is red; the traffic picks one of four paints for each car.
    struct CarPaint {
        const char* name;
        unsigned rgb;
    };
    for (CarPaint paint :
         {CarPaint{"Art/CarBody", 0xe63946}, CarPaint{"Art/CarBodyBlue", 0x3a86ff},
          CarPaint{"Art/CarBodyYellow", 0xffc300}, CarPaint{"Art/CarBodyGreen", 0x2ec4b6}}) {
        Color body = Color::Hex(paint.rgb);
        c.AddPainted(paint.name, 240, 100, {0.5f, 0.14f}, 100,
                     [body](Painter& p) { DrawCarBody(p, body); });
    }
    c.AddPainted("Art/CarWheel", 48, 48, {0.5f, 0.5f}, 100, [](Painter& p) { DrawWheel(p); });

    // A tongue of fire from its base, and the soft light around it.
    c.AddPainted("Art/FlameCore", 64, 96, {0.5f, 0.12f}, 100, [](Painter& p) {
        auto tongue = [&](float grow, Color colour) {
            p.Polygon({{32 - 24 * grow, 24},
                       {32 - 18 * grow, 52 * grow + 20},
                       {28, 92 * grow},
                       {36, 70 * grow + 10},
                       {32 + 20 * grow, 50 * grow + 22},
                       {32 + 24 * grow, 24}},
                      Paint::Flat(colour));
            p.Circle({32, 26}, 24 * grow, Paint::Flat(colour));
        };
        tongue(1.0f, Color::Hex(0xe63b14));
        tongue(0.72f, Color::Hex(0xff8c1a));
        tongue(0.42f, Color::Hex(0xffe37a));
    });
    c.AddPainted("Art/FlameGlow", 128, 128, {0.5f, 0.35f}, 100, [](Painter& p) {
        p.SoftEllipse({64, 64}, {60, 60}, Color::Hex(0xff9a3c, 0.55f), 1.0f);
        p.SoftEllipse({64, 56}, {34, 38}, Color::Hex(0xffd27a, 0.5f), 0.8f);
    });
}

}  // namespace Art
