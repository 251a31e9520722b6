// Panels fitted to the safe area: anchors for each combination of conformed edges, the bars
// beside the panel, refitting when the screen turns, and an object without a rectangle.
#include "Utils/SafeAreaScaler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/host/FrameHost.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "support/RowName.h"

namespace Utils {
namespace {

using engine::Rect;
using engine::Vec2;
using engine::ui::RectTransform;

// A screen-sized root rectangle holding a panel and its two bars.
struct SafeAreaRig {
    engine::host::FrameHost host{
        {.systems = engine::host::Systems::None, .window = {.width = 100, .height = 200}}};
    engine::Runtime& runtime = host.runtime();
    engine::render::Screen& screen = host.screen();
    engine::Scene& scene = runtime.CreateScene("Ui");
    engine::GameObject& root = scene.CreateObject("Root");
    RectTransform& rootRect = MakeRect(root, {100, 200});
    engine::GameObject& panelObject = scene.CreateObject("Panel", &root);
    RectTransform& panel = MakeRect(panelObject, {40, 40});
    RectTransform& topBar = MakeRect(scene.CreateObject("TopBar", &root), {10, 10});
    RectTransform& bottomBar = MakeRect(scene.CreateObject("BottomBar", &root), {10, 10});

    static RectTransform& MakeRect(engine::GameObject& o, Vec2 size) {
        auto& r = o.AddComponent<RectTransform>();
        r.sizeDelta = size;
        r.anchoredPosition = {3, 4};  // stray offsets the fit must clear
        return r;
    }

    /// Simulates a safe area given in screen coordinates (from the lower-left).
    void SetSafeArea(engine::Rect screenRect) {
        float top = static_cast<float>(screen.height()) - screenRect.yMax();
        screen.SetSimulatedSafeArea(
            engine::Rect{screenRect.x, top, screenRect.width, screenRect.height});
    }

    SafeAreaScaler& AddScaler(bool conformTop, bool conformBottom, bool bars = true) {
        auto& s = panelObject.AddComponent<SafeAreaScaler>();
        s.conformTop = conformTop;
        s.conformBottom = conformBottom;
        if (bars) {
            s.topBar = &topBar;
            s.bottomBar = &bottomBar;
        }
        return s;
    }
};

void ExpectAnchors(const RectTransform& r, Vec2 min, Vec2 max, const std::string& what) {
    EXPECT_NEAR(r.anchorMin.x, min.x, 1e-5) << what;
    EXPECT_NEAR(r.anchorMin.y, min.y, 1e-5) << what;
    EXPECT_NEAR(r.anchorMax.x, max.x, 1e-5) << what;
    EXPECT_NEAR(r.anchorMax.y, max.y, 1e-5) << what;
}

struct AnchorRow {
    const char* name;
    Rect safeArea;  // screen coordinates on a 100 x 200 screen
    bool conformTop, conformBottom;
    Vec2 panelMin, panelMax;
};

class SafeAreaAnchors : public ::testing::TestWithParam<AnchorRow> {};

TEST_P(SafeAreaAnchors, PanelAndBarsFillTheirStrips) {
    const AnchorRow& row = GetParam();
    SafeAreaRig rig;
    rig.SetSafeArea(row.safeArea);
    rig.AddScaler(row.conformTop, row.conformBottom);
    rig.runtime.Step(0.02f);

    ExpectAnchors(rig.panel, row.panelMin, row.panelMax, "panel");
    ExpectAnchors(rig.topBar, {0, row.panelMax.y}, {1, 1}, "top bar");
    ExpectAnchors(rig.bottomBar, {0, 0}, {1, row.panelMin.y}, "bottom bar");
    // No offsets: the panel is exactly the anchored part of the screen.
    for (RectTransform* r : {&rig.panel, &rig.topBar, &rig.bottomBar}) {
        EXPECT_EQ(r->offsetMin(), Vec2(0, 0)) << r->gameObject().name();
        EXPECT_EQ(r->offsetMax(), Vec2(0, 0)) << r->gameObject().name();
    }
    Rect placed = rig.panel.rect();
    EXPECT_NEAR(placed.width, 100 * (row.panelMax.x - row.panelMin.x), 1e-3);
    EXPECT_NEAR(placed.height, 200 * (row.panelMax.y - row.panelMin.y), 1e-3);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, SafeAreaAnchors, ::testing::Values(
    //        name               safe area (x, y, w, h)   top    bottom  panel min     panel max
    AnchorRow{"Defaults",        {0, 10, 100, 180},       true,  false,  {0, 0},       {1, 0.95f}},
    AnchorRow{"NeitherEdge",     {0, 10, 100, 180},       false, false,  {0, 0},       {1, 1}},
    AnchorRow{"BothEdges",       {0, 10, 100, 180},       true,  true,   {0, 0.05f},   {1, 0.95f}},
    AnchorRow{"BottomOnly",      {0, 10, 100, 180},       false, true,   {0, 0.05f},   {1, 1}},
    AnchorRow{"UnevenNotches",   {0, 20, 100, 150},       true,  true,   {0, 0.1f},    {1, 0.85f}},
    AnchorRow{"SideNotch",       {10, 0, 80, 200},        true,  true,   {0.1f, 0},    {0.9f, 1}},
    AnchorRow{"WholeScreen",     {0, 0, 100, 200},        true,  true,   {0, 0},       {1, 1}}), ::test::RowName{});
// clang-format on

TEST(SafeAreaScalerTest, FitsBeforeTheFirstFrameAndRefitsWhenTheScreenChanges) {
    SafeAreaRig rig;
    rig.SetSafeArea({0, 10, 100, 180});
    rig.AddScaler(true, true, false);
    // Nothing is fitted until the scaler's first frame.
    ExpectAnchors(rig.panel, {0.5f, 0.5f}, {0.5f, 0.5f}, "before the first frame");
    rig.runtime.Step(0.02f);
    ExpectAnchors(rig.panel, {0, 0.05f}, {1, 0.95f}, "portrait");

    // The device turns: a wide screen with the notch now on the left.
    rig.screen.SetSize(200, 100);
    rig.SetSafeArea({20, 0, 180, 100});
    rig.runtime.Step(0.02f);
    ExpectAnchors(rig.panel, {0.1f, 0}, {1, 1}, "landscape");

    // A new safe area on the same screen is picked up as well.
    rig.SetSafeArea({20, 5, 160, 90});
    rig.runtime.Step(0.02f);
    ExpectAnchors(rig.panel, {0.1f, 0.05f}, {0.9f, 0.95f}, "smaller safe area");

    // Dropping the notch gives the panel the whole screen.
    rig.screen.SetSimulatedSafeArea(std::nullopt);
    rig.runtime.Step(0.02f);
    ExpectAnchors(rig.panel, {0, 0}, {1, 1}, "whole screen");
}

TEST(SafeAreaScalerTest, ATallerWindowRefitsThePanel) {
    SafeAreaRig rig;
    // A fixed notch in window pixels: after a taller window it covers a smaller share.
    rig.screen.SetSimulatedSafeArea(Rect{0, 20, 100, 180});
    rig.AddScaler(true, false, false);
    rig.runtime.Step(0.02f);
    ExpectAnchors(rig.panel, {0, 0}, {1, 0.9f}, "200 high");
    rig.screen.SetSize(100, 400);
    rig.runtime.Step(0.02f);
    ExpectAnchors(rig.panel, {0, 0}, {1, 0.95f}, "400 high");
}

TEST(SafeAreaScalerTest, ObjectWithoutRectangleIsLoggedAndDestroyed) {
    engine::host::FrameHost host(
        {.systems = engine::host::Systems::None, .window = {.width = 100, .height = 200}});
    engine::Runtime& runtime = host.runtime();
    engine::Scene& scene = runtime.CreateScene("Ui");
    engine::GameObject& plain = scene.CreateObject("Plain");
    auto life = plain.Life();
    plain.AddComponent<SafeAreaScaler>();

    engine::log::Capture capture;
    runtime.Step(0.02f);
    EXPECT_EQ(capture.Count("Cannot apply safe area - no RectTransform found on Plain"), 1u);
    EXPECT_TRUE(!life || !life->object) << "the object should be gone at the end of the frame";
    EXPECT_EQ(scene.Find("Plain"), nullptr);
    runtime.Step(0.02f);  // and nothing more happens
    EXPECT_EQ(capture.Lines().size(), 1u);
}

}  // namespace
}  // namespace Utils
