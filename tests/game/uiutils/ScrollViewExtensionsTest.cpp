// Scroll views moved by code: focus positions for points and items, the ends, the glides on
// unscaled time, and the drag reports of ScrollDetect.
#include "Utils/ScrollViewExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/ScrollDetect.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "support/RowName.h"
#include "tests/engine/ui/UiRig.h"

namespace Utils {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::ui::RectTransform;
using engine::ui::ScrollView;

// A 400 x 400 viewport at the middle of the screen over a 1200 x 1200 content hung from the
// viewport's top-left corner, scrolling both ways.
struct ScrollRig : uirig::UiRig {
    // The host belongs to the base class, so it exists before these members. They are built in the
    // order written, so each box must come before the reference to its rectangle and before the
    // children hung below it.
    engine::async::Scheduler& scheduler = host.scheduler();
    engine::GameObject& view = Box("Viewport", {540, 960}, {400, 400});
    RectTransform& viewport = *view.GetComponent<RectTransform>();
    engine::GameObject& list = Box("Content", {0, 0}, {1200, 1200}, &view);
    RectTransform& content = *list.GetComponent<RectTransform>();
    ScrollView& scroll = view.AddComponent<ScrollView>();

    ScrollRig() : UiRig(engine::host::Systems::Routines) {
        // With anchors and pivot at the top left, an anchored position of zero lays the content's
        // top edge on the viewport's. Scrolling down moves the content up, so y grows from 0 at
        // the top to 1200 - 400 = 800 at the bottom.
        content.anchorMin = content.anchorMax = {0, 1};
        content.pivot = {0, 1};
        scroll.content = &content;
        scroll.viewport = &viewport;
        // Without inertia the content does not coast after a release, so a drag moves it just as
        // far as the pointer went.
        scroll.inertia = false;
    }

    /// An item of `size` whose centre is `centre` (content units from its bottom-left).
    RectTransform& Item(Vec2 centre, Vec2 size = {100, 100}) {
        auto& rt = *Box("Item", centre, size, &list).GetComponent<RectTransform>();
        return rt;
    }
    /// Where a point of the content (from its bottom-left) is in world space.
    Vec2 ContentPointInWorld(Vec2 point) {
        // Tests change pivot, scale and position just before asking, so the layout is brought up
        // to date before size and transform are read.
        content.UpdateLayout();
        Vec2 size = content.size();
        // TransformPoint takes coordinates measured from the pivot, while the tests count from the
        // bottom-left, so the pivot's share of the size is taken off. With pivot {0, 1} the point
        // {300, 900} becomes {300, -300}. The transform itself applies the scale.
        return content.transform()
            .TransformPoint(
                {point.x - size.x * content.pivot.x, point.y - size.y * content.pivot.y, 0})
            .xy();
    }
    Vec2 ViewCentre() { return viewport.worldPosition().xy(); }
};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// Normalized positions lie between 0 and 1, so -1 cannot be mistaken for a real expectation. It is
// compared only with rows that hold this same constant, so the exact == is reliable.
constexpr float kKeeps = -1;  // the axis keeps the value it had

struct FocusRow {
    const char* name;
    // In unscaled content units from the bottom-left; it may lie outside the content.
    Vec2 point;
    // Local scale of the content. The viewport stays 400 wide and high, so the distance left to
    // scroll is 1200 * scale - 400, and nothing can scroll once that is negative.
    float scale;
    bool horizontal;
    Vec2 expected;  // kKeeps on an axis that cannot move
};

class FocusPositions : public ::testing::TestWithParam<FocusRow> {};

TEST_P(FocusPositions, CentreThePointWithinTheEnds) {
    const FocusRow& row = GetParam();
    ScrollRig rig;
    rig.list.transform().SetLocalScale({row.scale, row.scale, 1});
    rig.scroll.horizontal = row.horizontal;
    // Starting away from 0, 0.5 and 1 makes an axis that wrongly moved differ from one that kept
    // its value.
    rig.scroll.SetNormalizedPosition({0.3f, 0.7f});
    // Read back instead of assumed, because an axis that cannot scroll need not report the value
    // just set.
    const Vec2 before = rig.scroll.normalizedPosition();
    const Vec2 anchoredBefore = rig.content.anchoredPosition;

    Vec2 wanted{row.expected.x == kKeeps ? before.x : row.expected.x,
                row.expected.y == kKeeps ? before.y : row.expected.y};
    // On each axis the result is (point * scale - 200) / (1200 * scale - 400), held to 0..1. For x
    // = 300 at scale 1 that is 100 / 800 = 0.125; for y = 300 at scale 2 it is 400 / 2000 = 0.2.
    // This runs before the view is moved, since an axis that cannot scroll answers with its
    // current position.
    Vec2 got = ScrollViewExtensions::CalculateFocusedScrollPosition(rig.scroll, row.point);
    ExpectNear(got, wanted, 1e-4f, "calculated");
    // The bounds hold for points outside the content too: x = -500 would give -700 / 800 and is
    // held to 0.
    EXPECT_TRUE(got.x >= 0 && got.x <= 1 && got.y >= 0 && got.y <= 1);

    ScrollViewExtensions::FocusAtPoint(rig.scroll, row.point);
    ExpectNear(rig.scroll.normalizedPosition(), wanted, 1e-3f, "applied");
    if (row.expected.x == kKeeps && row.expected.y == kKeeps) {
        EXPECT_EQ(rig.content.anchoredPosition, anchoredBefore) << "the content must not move";
    }
    // Away from the ends the point lands in the middle of the viewport.
    Vec2 landed = rig.ContentPointInWorld(row.point), centre = rig.ViewCentre();
    // A target held at 0 or 1 may leave the point off centre, and an axis that kept its value was
    // never aimed at the point, so neither is checked here.
    if (wanted.x > 0 && wanted.x < 1 && row.expected.x != kKeeps) {
        EXPECT_NEAR(landed.x, centre.x, 1e-2) << "horizontally centred";
    }
    if (wanted.y > 0 && wanted.y < 1 && row.expected.y != kKeeps) {
        EXPECT_NEAR(landed.y, centre.y, 1e-2) << "vertically centred";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Points, FocusPositions, ::testing::Values(
    //       name                point          scale  horizontal  expected
    FocusRow{"Middle",           {600, 600},    1,     true,       {0.5f, 0.5f}},
    FocusRow{"OffCentre",        {300, 900},    1,     true,       {0.125f, 0.875f}},
    FocusRow{"NearEnds",         {200, 200},    1,     true,       {0, 0}},
    FocusRow{"FarEnds",          {1000, 1000},  1,     true,       {1, 1}},
    FocusRow{"PastTheNearEnd",   {-500, 0},     1,     true,       {0, 0}},
    FocusRow{"PastTheFarEnd",    {5000, 1200},  1,     true,       {1, 1}},
    FocusRow{"ScaledUp",         {600, 300},    2,     true,       {0.5f, 0.2f}},
    FocusRow{"ScaledToFit",      {150, 150},    0.25f, true,       {kKeeps, kKeeps}},
    FocusRow{"VerticalOnly",     {900, 600},    1,     false,      {kKeeps, 0.5f}}), ::test::RowName{});
// clang-format on

struct ItemRow {
    const char* name;
    // Varied because where a point ends up in the view must not depend on the pivot the content is
    // placed by.
    Vec2 contentPivot;
    float scale;
    Vec2 itemCentre;  // content units from the content's bottom-left
    bool withOffset;
};

class ItemFocus : public ::testing::TestWithParam<ItemRow> {};

TEST_P(ItemFocus, CentresTheItemPlusItsOffset) {
    const ItemRow& row = GetParam();
    ScrollRig rig;
    rig.content.pivot = row.contentPivot;
    rig.list.transform().SetLocalScale({row.scale, row.scale, 1});
    RectTransform& item = rig.Item(row.itemCentre);
    const Vec2 offset{50, -100};
    // The offset is in content units, like the item's centre, and so grows with the content's
    // scale. For WithOffset the point is {750, 400}, which gives the position {550 / 800, 200 /
    // 800} = {0.6875, 0.25}.
    const Vec2 point = row.itemCentre + (row.withOffset ? offset : Vec2{});

    Vec2 byItem =
        row.withOffset
            ? ScrollViewExtensions::CalculateFocusedScrollPosition(rig.scroll, item, offset)
            : ScrollViewExtensions::CalculateFocusedScrollPosition(rig.scroll, item);
    ExpectNear(byItem, ScrollViewExtensions::CalculateFocusedScrollPosition(rig.scroll, point),
               1e-4f, "item and point agree");

    if (row.withOffset)
        ScrollViewExtensions::FocusOnItem(rig.scroll, item, offset);
    else
        ScrollViewExtensions::FocusOnItem(rig.scroll, item);
    // Both axes can be checked without conditions because each row's point lies far enough from
    // the content's edges for the view to centre on it. Rows added here must keep to that.
    ExpectNear(rig.ContentPointInWorld(point), rig.ViewCentre(), 1e-2f, "centred");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Items, ItemFocus, ::testing::Values(
    //      name                 content pivot  scale   item centre   offset
    ItemRow{"TopLeftPivot",      {0, 1},        1,      {700, 500},   false},
    ItemRow{"CentredPivot",      {0.5f, 0.5f},  1,      {400, 800},   false},
    ItemRow{"Scaled",            {0, 1},        1.5f,   {500, 700},   false},
    ItemRow{"WithOffset",        {0, 1},        1,      {700, 500},   true},
    ItemRow{"ScaledWithOffset",  {0.5f, 0.5f},  1.5f,   {500, 700},   true}), ::test::RowName{});
// clang-format on

TEST(ScrollViewExtensionsTest, EndsAreReachedAtOnce) {
    ScrollRig rig;
    rig.scroll.horizontal = false;
    ScrollViewExtensions::ScrollToBottom(rig.scroll);
    // 800 is the content's height of 1200 less the 400 the viewport shows.
    EXPECT_NEAR(rig.content.anchoredPosition.y, 800, 1e-3);
    ExpectNear(rig.scroll.normalizedPosition(), {0, 0}, 1e-4f, "bottom");
    ScrollViewExtensions::ScrollToTop(rig.scroll);
    EXPECT_NEAR(rig.content.anchoredPosition.y, 0, 1e-3);
    ExpectNear(rig.scroll.normalizedPosition(), {0, 1}, 1e-4f, "top");
}

TEST(ScrollViewExtensionsTest, GlideEasesOutOnUnscaledTime) {
    ScrollRig rig;
    rig.scroll.horizontal = false;
    // Starting from the bottom makes the glide cover the whole range, so the position equals the
    // eased fraction itself.
    ScrollViewExtensions::ScrollToBottom(rig.scroll);
    rig.runtime.SetTimeScale(0);  // paused: the glide goes on regardless

    auto glide = engine::async::StartRoutine(
        rig.scroll, ScrollViewExtensions::ScrollToTopRoutine(rig.scroll, 2));
    EXPECT_TRUE(glide.IsRunning());
    // speed 2 at 0.1 s a frame: t = 0.2, 0.4, ... and the position 1 - (1 - t)^2.
    for (float expected : {0.36f, 0.64f, 0.84f, 0.96f}) {
        rig.runtime.Step(0.1f);
        EXPECT_NEAR(rig.scroll.verticalNormalizedPosition(), expected, 1e-3);
        EXPECT_TRUE(glide.IsRunning());
    }
    // The fifth frame brings t to 1, where the routine sets its target and finishes within the
    // same step.
    rig.runtime.Step(0.1f);
    EXPECT_FALSE(glide.IsRunning()) << "half a second at speed 2";
    EXPECT_NEAR(rig.content.anchoredPosition.y, 0, 1e-3) << "exactly at the top";
}

TEST(ScrollViewExtensionsTest, GlidesTakeTheirTargetAtTheStart) {
    ScrollRig rig;
    RectTransform& item = rig.Item({600, 600});
    // StartRoutine runs the routine up to its first wait before it returns, so the target is
    // worked out while the item is still at {600, 600}: (600 - 200) / 800 = 0.5 on both axes.
    auto glide = engine::async::StartRoutine(
        rig.scroll, ScrollViewExtensions::FocusOnItemRoutine(rig.scroll, item, 4));
    // The item moving after the start does not change where the glide ends.
    item.anchoredPosition = {1100, 1100};
    // At speed 4 each frame adds 0.2 to t, so five frames are enough and the other five are slack.
    for (int i = 0; i < 10; ++i) rig.runtime.Step(0.05f);
    EXPECT_FALSE(glide.IsRunning());
    ExpectNear(rig.scroll.normalizedPosition(), {0.5f, 0.5f}, 1e-4f, "first target");

    auto byPoint = engine::async::StartRoutine(
        rig.scroll, ScrollViewExtensions::FocusAtPointRoutine(rig.scroll, {300, 900}, 4));
    for (int i = 0; i < 10; ++i) rig.runtime.Step(0.05f);
    EXPECT_FALSE(byPoint.IsRunning());
    ExpectNear(rig.scroll.normalizedPosition(), {0.125f, 0.875f}, 1e-4f, "point");

    // The item now stands at {1100, 1100}, so the offset of -500 leads back to {600, 600}. The
    // view starts from {0.125, 0.875}, so reaching the middle takes a real glide.
    auto withOffset = engine::async::StartRoutine(
        rig.scroll, ScrollViewExtensions::FocusOnItemRoutine(rig.scroll, item, {-500, -500}, 4));
    for (int i = 0; i < 10; ++i) rig.runtime.Step(0.05f);
    EXPECT_FALSE(withOffset.IsRunning());
    ExpectNear(rig.scroll.normalizedPosition(), {0.5f, 0.5f}, 1e-4f, "item moved back by offset");
}

TEST(ScrollViewExtensionsTest, GlideToWhereTheViewIsEndsAtOnce) {
    ScrollRig rig;
    rig.scroll.horizontal = false;
    ScrollViewExtensions::ScrollToTop(rig.scroll);
    // With no distance to cover, the routine finishes inside StartRoutine, without a single frame
    // being stepped.
    auto glide = engine::async::StartRoutine(
        rig.scroll, ScrollViewExtensions::ScrollToTopRoutine(rig.scroll, 2));
    EXPECT_FALSE(glide.IsRunning());
}

TEST(ScrollViewExtensionsTest, GlideWithoutSpeedJumps) {
    ScrollRig rig;
    rig.scroll.horizontal = false;
    // The capture must exist before the routine starts, as the warning is logged during the start
    // itself.
    engine::log::Capture capture;
    // At speed 0 the glide's t would never grow and the routine would never end, so it goes
    // straight to its target instead.
    auto glide = engine::async::StartRoutine(
        rig.scroll, ScrollViewExtensions::ScrollToBottomRoutine(rig.scroll, 0));
    EXPECT_FALSE(glide.IsRunning());
    EXPECT_NEAR(rig.scroll.verticalNormalizedPosition(), 0, 1e-4);
    EXPECT_EQ(
        capture.Count("Scroll glide on Viewport has no positive speed; jumping to its target"), 1u);
}

TEST(ScrollViewExtensionsTest, GlideStopsWhenTheScrollViewGoes) {
    ScrollRig rig;
    rig.scroll.horizontal = false;
    // Run on another object than the scroll view, which is then destroyed mid-glide.
    engine::GameObject& runner = rig.scene.CreateObject("Runner");
    // The runner outlives the view, so the routine is not ended along with its owner and has to
    // notice for itself that the scroll view is gone.
    auto glide = engine::async::StartRoutine(
        runner, ScrollViewExtensions::ScrollToBottomRoutine(rig.scroll, 1));
    rig.runtime.Step(0.1f);
    rig.view.Destroy();
    // At speed 1 the glide needs ten frames of 0.1 s. Only three are stepped in all, so it can
    // have ended only because the view went.
    rig.runtime.Step(0.1f);
    rig.runtime.Step(0.1f);
    EXPECT_FALSE(glide.IsRunning());
}

TEST(ScrollDetectTest, ReportsTheStartAndEndOfADragOnly) {
    ScrollRig rig;
    rig.scroll.horizontal = false;
    auto& detect = rig.view.AddComponent<ScrollDetect>();
    // Both events write to one list, so their order is checked along with their number.
    std::vector<std::string> heard;
    detect.OnScrollingBegun.Add([&] { heard.push_back("begun"); });
    detect.OnScrollingEnded.Add([&] { heard.push_back("ended"); });

    rig.Tap(540, 900);
    EXPECT_TRUE(heard.empty()) << "a tap is no scroll";

    rig.Down(540, 900);
    // Two moves follow the press to show that the start is reported once per drag, not once per
    // move.
    rig.Move(540, 1000);
    rig.Move(540, 1100);
    EXPECT_EQ(heard, std::vector<std::string>{"begun"});
    rig.Up(540, 1100);
    EXPECT_EQ(heard, (std::vector<std::string>{"begun", "ended"}));
    // The scroll view beside it still got the drag.
    EXPECT_NEAR(rig.content.anchoredPosition.y, 200, 1e-3);
}

}  // namespace
}  // namespace Utils
