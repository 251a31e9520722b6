/*
 * Checks the layout arithmetic of rectangles inside a 400 x 200 panel, and how the canvas scale
 * follows the screen size. Anchors, pivot, position and size are set as plain fields, then the
 * results are read as a local rectangle, a position in the parent and corners on screen. The
 * expected numbers rely on the rig's 1080 x 1920 screen, whose middle is (540, 960).
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiRig.h"

using namespace engine;
using namespace engine::ui;

namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

}  // namespace

TEST(RectTransform, AnchorAndPivotArithmetic) {
    struct Row {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect rect;          // in its own space
        Vec2 pivotInPanel;  // local position in the 400 x 200 panel (pivot in the middle)
    };
    // The size is the anchor span times the panel size plus sizeDelta, and the rectangle starts at
    // minus pivot times size. The pivot sits at the pivot's share of the anchor span, plus
    // anchoredPosition, measured from the panel's corner at (-200, -100). For the last row: height
    // 200 - 100 = 100, rectangle y -0.5 * 100 = -50, pivot x -200 + 400 - 4 = 196.
    const Row rows[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {-50, -25, 100, 50},
         {0, 0}},
        {"lower-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {0, 0, 100, 50},
         {-190, -80}},
        {"upper-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {50, 50},
         {-50, -50, 50, 50},
         {190, 90}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {-190, -90, 380, 180},
         {0, 0}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {-200, -40, 400, 40}, {0, 100}},
        {"middle half, pivot low",
         {0.25f, 0.25f},
         {0.75f, 0.75f},
         {0, 0},
         {5, 5},
         {0, 0},
         {0, 0, 200, 100},
         {-95, -45}},
        {"off-centre pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.25f, 0.75f},
         {0, 0},
         {80, 40},
         {-20, -30, 80, 40},
         {0, 0}},
        {"right edge, stretched tall",
         {1, 0},
         {1, 1},
         {1, 0.5f},
         {-4, 10},
         {30, -100},
         {-30, -50, 30, 100},
         {196, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        uirig::UiRig r;
        GameObject& panel = r.Box("Panel", {540, 960}, {400, 200});
        GameObject& child = r.scene.CreateObject("Child", &panel);
        auto& rt = child.AddComponent<RectTransform>();
        rt.anchorMin = row.anchorMin;
        rt.anchorMax = row.anchorMax;
        rt.pivot = row.pivot;
        rt.anchoredPosition = row.anchoredPosition;
        rt.sizeDelta = row.sizeDelta;
        // Read before UpdateLayout, so the rectangle must follow from the fields alone; the
        // transform's position is checked after it.
        ExpectRect(rt.rect(), row.rect);
        rt.UpdateLayout();
        EXPECT_NEAR(child.transform().localPosition().x, row.pivotInPanel.x, 1e-3);
        EXPECT_NEAR(child.transform().localPosition().y, row.pivotInPanel.y, 1e-3);
        // The canvas is one unit a pixel with the panel in the middle of the screen.
        Vec3 corners[4];
        // Corner 0 is the lower left and corner 2 the upper right. For the margin row, the left
        // edge is 540 + 0 - 190 = 350.
        rt.GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, 540 + row.pivotInPanel.x + row.rect.x, 1e-2);
        EXPECT_NEAR(corners[0].y, 960 + row.pivotInPanel.y + row.rect.y, 1e-2);
        EXPECT_NEAR(corners[2].x, 540 + row.pivotInPanel.x + row.rect.xMax(), 1e-2);
        // Offsets round-trip: setting them back gives the same rectangle.
        Vec2 lo = rt.offsetMin(), hi = rt.offsetMax();
        // Zeroing both first makes the fields lose their values, so that getting them back proves
        // the setters rebuild them. For the centred row the saved offsets are (-50, -25) and (50,
        // 25).
        rt.SetOffsetMin({0, 0});
        rt.SetOffsetMax({0, 0});
        rt.SetOffsetMin(lo);
        rt.SetOffsetMax(hi);
        EXPECT_NEAR(rt.anchoredPosition.x, row.anchoredPosition.x, 1e-3);
        EXPECT_NEAR(rt.sizeDelta.y, row.sizeDelta.y, 1e-3);
    }
}

TEST(RectTransform, ZeroOffsetsFitTheAnchors) {
    uirig::UiRig r;
    GameObject& panel = r.Box("Panel", {540, 960}, {400, 200});
    auto& rt = r.scene.CreateObject("Fit", &panel).AddComponent<RectTransform>();
    rt.anchorMin = {0, 0.05f};
    rt.anchorMax = {1, 0.95f};
    rt.pivot = {0.3f, 0.8f};
    // Arbitrary starting values, so the zeros below can only come from the two setters.
    rt.anchoredPosition = {17, -3};
    rt.sizeDelta = {11, 13};
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({0, 0});
    EXPECT_NEAR(rt.sizeDelta.x, 0, 1e-4);
    EXPECT_NEAR(rt.sizeDelta.y, 0, 1e-4);
    EXPECT_NEAR(rt.anchoredPosition.x, 0, 1e-4);
    EXPECT_NEAR(rt.anchoredPosition.y, 0, 1e-4);
    // The anchors span 0.9 of the height, 180, and the pivot puts the corner at -0.3 * 400 = -120
    // and -0.8 * 180 = -144.
    ExpectRect(rt.rect(), {-120, -144, 400, 180});
}

TEST(RectTransform, ChildrenFollowTheirParentsSizeAndRotation) {
    uirig::UiRig r;
    GameObject& panel = r.Box("Panel", {540, 960}, {400, 200});
    auto& child = r.scene.CreateObject("Stretch", &panel).AddComponent<RectTransform>();
    child.anchorMin = {0, 0};
    child.anchorMax = {1, 1};
    child.sizeDelta = {0, 0};
    // Only the parent changes; the child's rectangle must follow without its own fields being
    // touched.
    panel.GetComponent<RectTransform>()->sizeDelta = {600, 300};
    ExpectRect(child.rect(), {-300, -150, 600, 300});
    // Sets the final width, not sizeDelta: with the anchors spanning 600, a width of 500 means a
    // sizeDelta of -100.
    child.SetSizeWithCurrentAnchors(Axis::Horizontal, 500);
    EXPECT_NEAR(child.rect().width, 500, 1e-4);

    // Turned a quarter to the left: the panel's right edge points up on screen.
    panel.transform().SetLocalRotation(90);
    Vec2 local;
    // After the turn, 200 pixels up the screen is 200 along the child's own x axis. A failed
    // conversion stops the test, as local would then mean nothing.
    ASSERT_TRUE(child.ScreenPointToLocalPoint({540, 960 + 200}, nullptr, local));
    EXPECT_NEAR(local.x, 200, 1e-2);
    EXPECT_NEAR(local.y, 0, 1e-2);
    // Up the screen the child reaches half its width, 250, so 240 is inside. Sideways it reaches
    // half its height, 150, so 200 is outside.
    EXPECT_TRUE(child.ContainsScreenPoint({540, 960 + 240}, nullptr));
    EXPECT_FALSE(child.ContainsScreenPoint({540 + 200, 960}, nullptr));
}

TEST(CanvasScaler, ScalesTheReferenceLayoutToTheScreen) {
    struct Row {
        Vec2 screen;
        float match;
        float scale;
    };
    // Match 0 follows the width and 1 the height. In between, the two ratios are blended as
    // powers, not averaged: 2160 x 1920 has ratios 2 and 1, and a match of 0.5 gives 2^0.5 * 1^0.5
    // = 1.414, not 1.5.
    const Row rows[] = {
        {{1080, 1920}, 0.5f, 1}, {{540, 960}, 0.5f, 0.5f}, {{540, 960}, 0, 0.5f},
        {{2160, 1920}, 0, 2},    {{2160, 1920}, 1, 1},     {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
        {{1080, 960}, 1, 0.5f},
    };
    for (const Row& row : rows) {
        uirig::UiRig r;
        r.scaler.matchWidthOrHeight = row.match;
        r.screen.SetSize(int(row.screen.x), int(row.screen.y));
        EXPECT_NEAR(r.canvas.scaleFactor(), row.scale, 1e-4) << row.screen.x << "x" << row.screen.y;
        // The canvas covers the screen whatever the scale.
        Vec3 corners[4];
        // The canvas size in units must shrink as the scale grows: at 1.414 it is about 1527 units
        // wide, which is 2160 pixels again.
        r.canvasRect.GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, 0, 1e-2);
        EXPECT_NEAR(corners[2].x, row.screen.x, 1e-2);
        EXPECT_NEAR(corners[2].y, row.screen.y, 1e-2);
    }
    uirig::UiRig r;
    r.scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
    r.scaler.scaleFactor = 1.5f;
    // Scaling with the screen would give 1 here, so 1.5 comes from the scaler's own field.
    EXPECT_FLOAT_EQ(r.canvas.scaleFactor(), 1.5f);
}
