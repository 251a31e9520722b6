// UI built in code and drawn headless, read back pixel by pixel.
#include <gtest/gtest.h>

#include "engine/render/SpriteCatalogue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/HeadlessRig.h"
#include "tests/engine/ui/UiRig.h"

using namespace engine;
using namespace engine::ui;
using rig::Near;

namespace {

// A 200 x 200 headless frame with a screen-space canvas of one unit a pixel.
struct DrawRig {
    rig::HeadlessRig r{200, 200};
    GameObject& canvasObject = r.scene->CreateObject("Canvas");

    DrawRig() {
        canvasObject.AddComponent<RectTransform>();
        canvasObject.AddComponent<Canvas>();
    }
    Image& Box(const char* name, Rect screen, Color c, GameObject* parent = nullptr) {
        GameObject& o = r.scene->CreateObject(name, parent ? parent : &canvasObject);
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0, 0};
        rt.anchoredPosition = {screen.x, screen.y};
        rt.sizeDelta = {screen.width, screen.height};
        auto& image = o.AddComponent<Image>();
        image.color = c;
        return image;
    }
    // Window pixels have y downwards.
    Color At(int x, int yUp) { return r.Pixel(x, 199 - yUp); }
};

}  // namespace

TEST(UiDraw, SiblingsDrawInOrderAndGroupAlphaMultiplies) {
    DrawRig d;
    d.Box("Back", {20, 20, 100, 100}, Color(1, 0, 0, 1));
    Image& front = d.Box("Front", {60, 60, 100, 100}, Color(0, 0, 1, 1));
    d.r.Frame();
    EXPECT_TRUE(Near(d.At(40, 40), Color(1, 0, 0)));
    EXPECT_TRUE(Near(d.At(80, 80), Color(0, 0, 1)));  // the later sibling is on top
    EXPECT_TRUE(Near(d.At(150, 30), Color(0, 0, 0)));

    // Half alpha on the group, half on a nested group: a quarter of the blue shows.
    auto& outer = front.gameObject().AddComponent<CanvasGroup>();
    outer.alpha = 0.5f;
    Image& inner = d.Box("Inner", {10, 10, 20, 20}, Color(1, 1, 1, 1), &front.gameObject());
    inner.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    d.r.Frame();
    EXPECT_TRUE(Near(d.At(150, 150), Color(0, 0, 0.5f)));
    // Inner: white at 0.25 over blue at 0.5 over the red one.
    EXPECT_TRUE(Near(d.At(80, 80), Color(0.625f, 0.25f, 0.625f), 0.03f));
    outer.alpha = 0;
    d.r.Frame();
    EXPECT_TRUE(Near(d.At(150, 150), Color(0, 0, 0)));
    EXPECT_TRUE(Near(d.At(80, 80), Color(1, 0, 0)));
}

TEST(UiDraw, FilledImagesShowTheirShare) {
    struct Row {
        FillMethod method;
        int origin;
        float amount;
        Vec2 lit, dark;  // points inside the 100 x 100 box at (50, 50)
    };
    const Row rows[] = {
        {FillMethod::Horizontal, 0, 0.3f, {75, 100}, {85, 100}},
        {FillMethod::Horizontal, 1, 0.3f, {125, 100}, {115, 100}},
        {FillMethod::Vertical, 0, 0.25f, {100, 70}, {100, 80}},
        {FillMethod::Vertical, 1, 0.25f, {100, 130}, {100, 120}},
        // Radial from the top, clockwise: a quarter covers the upper-right corner.
        {FillMethod::Radial360, 2, 0.25f, {130, 130}, {70, 130}},
        {FillMethod::Radial360, 2, 0.75f, {70, 70}, {70, 130}},
        {FillMethod::Radial360, 0, 0.5f, {70, 100}, {130, 100}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << int(row.method) << " " << row.origin << " " << row.amount);
        DrawRig d;
        Image& bar = d.Box("Bar", {50, 50, 100, 100}, Color(0, 1, 0, 1));
        bar.type = ImageType::Filled;
        bar.fillMethod = row.method;
        bar.fillOrigin = row.origin;
        bar.SetFillAmount(row.amount);
        d.r.Frame();
        EXPECT_TRUE(Near(d.At(int(row.lit.x), int(row.lit.y)), Color(0, 1, 0)));
        EXPECT_TRUE(Near(d.At(int(row.dark.x), int(row.dark.y)), Color(0, 0, 0)));
    }
    DrawRig d;
    Image& bar = d.Box("Bar", {50, 50, 100, 100}, Color(0, 1, 0, 1));
    bar.type = ImageType::Filled;
    bar.SetFillAmount(-3);
    EXPECT_EQ(bar.fillAmount, 0);
    d.r.Frame();
    EXPECT_TRUE(Near(d.At(60, 100), Color(0, 0, 0)));
}

TEST(UiDraw, SlicedImagesKeepTheirBordersAndMasksClip) {
    DrawRig d;
    // 30 x 30 texels: a 10-texel red border around a white middle.
    auto t = std::make_shared<render::Texture>(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            bool edge = x < 10 || x >= 20 || y < 10 || y >= 20;
            t->MutablePixels()[y * 30 + x] =
                edge ? render::Rgba{255, 0, 0, 255} : render::Rgba{255, 255, 255, 255};
        }
    t->MarkChanged();
    render::Sprite frame("frame", t, Rect(0, 0, 30, 30), {0.5f, 0.5f}, 100, {10, 10, 10, 10});
    Image& panel = d.Box("Panel", {20, 20, 160, 100}, Color::White());
    panel.sprite = &frame;
    panel.type = ImageType::Sliced;
    d.r.Frame();
    EXPECT_TRUE(Near(d.At(25, 60), Color(1, 0, 0)));    // left border: 10 pixels wide
    EXPECT_TRUE(Near(d.At(35, 60), Color(1, 1, 1)));    // the stretched middle
    EXPECT_TRUE(Near(d.At(175, 60), Color(1, 0, 0)));   // right border
    EXPECT_TRUE(Near(d.At(100, 115), Color(1, 0, 0)));  // top border

    // A mask clips its children, drawn and touched.
    panel.gameObject().AddComponent<RectMask>();
    Image& wide = d.Box("Wide", {-50, 40, 300, 20}, Color(0, 0, 1, 1), &panel.gameObject());
    d.r.Frame();
    EXPECT_TRUE(Near(d.At(100, 70), Color(0, 0, 1)));
    EXPECT_TRUE(Near(d.At(10, 70), Color(0, 0, 0)));
    EXPECT_TRUE(Near(d.At(190, 70), Color(0, 0, 0)));
    Canvas& canvas = *d.canvasObject.GetComponent<Canvas>();
    EXPECT_EQ(canvas.Raycast({100, 70}), &wide.gameObject());
    EXPECT_EQ(canvas.Raycast({190, 70}), nullptr);
}

TEST(UiDraw, TextIsAlignedInItsRectangle) {
    DrawRig d;
    GameObject& o = d.r.scene->CreateObject("Label", &d.canvasObject);
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {-20, -20};
    auto& text = o.AddComponent<Text>();
    text.text = "WWW";
    text.fontSize = 30;
    text.alignment = render::TextAnchor::UpperLeft;
    d.r.Frame();
    auto litIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += d.At(x, y).r > 0.5f ? 1 : 0;
        return n;
    };
    EXPECT_GT(litIn(10, 150, 80, 190), 50);
    EXPECT_EQ(litIn(100, 10, 190, 100), 0);
    text.alignment = render::TextAnchor::LowerRight;
    d.r.Frame();
    EXPECT_EQ(litIn(10, 150, 80, 190), 0);
    EXPECT_GT(litIn(110, 10, 190, 50), 50);
    // Long text breaks into lines inside the rectangle.
    text.text = "one two three four five six";
    text.alignment = render::TextAnchor::MiddleCenter;
    d.r.Frame();
    EXPECT_EQ(litIn(0, 0, 9, 200), 0);
    EXPECT_GT(litIn(10, 120, 190, 150), 20);
    EXPECT_GT(litIn(10, 50, 190, 80), 20);
}

TEST(UiDraw, WorldSpaceCanvasesSortWithSprites) {
    DrawRig d;
    // A 2 x 2 unit world canvas at the origin, 100 canvas units to a world unit.
    GameObject& o = d.r.scene->CreateObject("Refuel Bar");
    o.transform().SetLocalScale({0.01f, 0.01f, 1});
    o.AddComponent<RectTransform>().sizeDelta = {200, 200};
    auto& canvas = o.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    canvas.sortingOrder = 1;
    d.Box("Fill", {0, 0, 100, 200}, Color(1, 1, 0, 1), &o);     // its left half
    auto car = rig::SolidSprite(Color(0, 0, 1, 1), 16, 16, 4);  // four units square
    auto& sr = d.r.scene->CreateObject("Car").AddComponent<render::SpriteRenderer>();
    sr.sprite = car.get();
    d.r.Frame();
    // 20 pixels a unit: the bar's left half covers x 80..100 around the centre.
    EXPECT_TRUE(Near(d.At(90, 100), Color(1, 1, 0)));
    EXPECT_TRUE(Near(d.At(110, 100), Color(0, 0, 1)));
    canvas.sortingOrder = -1;
    d.r.Frame();
    EXPECT_TRUE(Near(d.At(90, 100), Color(0, 0, 1)));
}
