// Slides: where an element waits beyond the canvas edge, how it comes in to rest and
// leaves again, with and without an animated hide.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/RowName.h"
#include "tests/game/views/ViewWorld.h"

using namespace views;
using Core::ViewManager::Animations::HorizontalSlideDirection;
using Core::ViewManager::Animations::SlideUIAnimation;
using Core::ViewManager::Animations::VerticalSlideDirection;

namespace {

// One row of the table: a panel of `size` resting at `resting` on a canvas of `canvas`, both
// positions measured from the canvas centre.
struct OffCanvas {
    const char* name;
    bool vertical;
    int direction;  // the enumeration's value; others than 0 and 1 stand for bad content
    Vec2 canvas;
    Vec2 size;
    Vec2 resting;
    // Half the canvas plus half the panel along the sliding axis, so the panel just clears the
    // edge; the other axis keeps its resting value. An unknown direction expects {0, 0} on both
    // axes.
    Vec2 outside;
};

void PrintTo(const OffCanvas& row, std::ostream* out) {
    *out << row.name;
}

class SlideOffCanvas : public testing::TestWithParam<OffCanvas> {};

// Takes one panel through show, animated hide and instant hide, resetting it to `resting` between
// the phases.
TEST_P(SlideOffCanvas, EntersFromThereAndLeavesTheSameWay) {
    const OffCanvas& row = GetParam();
    ViewWorld w(static_cast<int>(row.canvas.x), static_cast<int>(row.canvas.y));
    // Panel() sets the position before the slide component is added; the slide takes its resting
    // place at creation, so the reverse order would change it.
    GameObject& panel = w.Panel("Panel", nullptr, row.size, row.resting);
    SlideUIAnimation* slide = nullptr;
    if (row.vertical) {
        auto& v = panel.AddComponent<VerticalSlideUIAnimation>();
        v.direction = static_cast<VerticalSlideDirection>(row.direction);
        slide = &v;
    } else {
        auto& h = panel.AddComponent<HorizontalSlideUIAnimation>();
        h.direction = static_cast<HorizontalSlideDirection>(row.direction);
        slide = &h;
    }
    auto& rect = *panel.GetComponent<ui::RectTransform>();
    EXPECT_EQ(slide->CalculateAnchoredPositionOutsideOfCanvas(), row.outside);

    // Show() puts the panel outside within the call, before Play(), so it is not seen at rest
    // first.
    tween::Tween show = slide->Show();
    EXPECT_EQ(rect.anchoredPosition, row.outside);
    show.Play();
    w.Run(1.05f);
    // Only the sliding axis comes back; the other keeps the off-canvas value.
    Vec2 shown =
        row.vertical ? Vec2{row.outside.x, row.resting.y} : Vec2{row.resting.x, row.outside.y};
    // UnknownVertical makes the difference visible: it starts at {0, 0} and ends at {0, 80}, not
    // at {30, 80}.
    EXPECT_EQ(rect.anchoredPosition, shown);

    // Set by hand, since the unknown rows do not come back to `resting` by themselves.
    rect.anchoredPosition = row.resting;
    tween::Tween hide = slide->Hide();
    // Unlike Show(), an animated Hide() leaves the panel in place during the call; the frames that
    // follow move it, with no Play() here.
    EXPECT_EQ(rect.anchoredPosition, row.resting);
    w.Run(0.5f);
    EXPECT_NE(rect.anchoredPosition, row.resting);
    w.Run(0.55f);
    EXPECT_EQ(rect.anchoredPosition, row.outside);
    EXPECT_FALSE(hide.IsActive());

    // Without animation the jump happens inside Hide(), which still returns a tween, of length
    // zero, for its caller to use.
    rect.anchoredPosition = row.resting;
    slide->animateHide = false;
    tween::Tween instant = slide->Hide();
    EXPECT_EQ(rect.anchoredPosition, row.outside);
    EXPECT_FLOAT_EQ(instant.Duration(), 0.0f);
}

// UpwardsFromBelow: 1000 / 2 + 200 / 2 = 600, below the centre, so y is -600. ForwardFromTheLeft:
// 1080 / 2 + 400 / 2 = 740, so x is -740. TallCanvas: 960 + 150 = 1110.
INSTANTIATE_TEST_SUITE_P(
    Rows, SlideOffCanvas,
    testing::Values(
        //       name              vertical dir canvas        size        resting     outside
        OffCanvas{"UpwardsFromBelow", true, 0, {1080, 1000}, {400, 200}, {30, 80}, {30, -600}},
        OffCanvas{"DownwardsFromAbove", true, 1, {1080, 1000}, {400, 200}, {30, 80}, {30, 600}},
        OffCanvas{"ForwardFromTheLeft", false, 0, {1080, 1000}, {400, 200}, {30, 80}, {-740, 80}},
        OffCanvas{"BackwardFromTheRight", false, 1, {1080, 1000}, {400, 200}, {30, 80}, {740, 80}},
        OffCanvas{"TallCanvas", true, 0, {540, 1920}, {540, 300}, {0, 0}, {0, -1110}},
        OffCanvas{"UnknownVertical", true, 7, {1080, 1000}, {400, 200}, {30, 80}, {0, 0}},
        OffCanvas{"UnknownHorizontal", false, -1, {1080, 1000}, {400, 200}, {30, 80}, {0, 0}}),
    ::test::RowName{});

TEST(SlideAnimation, RestsWhereItWasWhenCreatedAndWaitsForItsDelay) {
    ViewWorld w;
    GameObject& panel = w.Panel("Panel", nullptr, {200, 200}, {10, 20});
    auto& slide = panel.AddComponent<HorizontalSlideUIAnimation>();
    slide.delay = 0.5f;
    auto& rect = *panel.GetComponent<ui::RectTransform>();
    rect.anchoredPosition = {300, 20};  // moved after creation: the resting place stays
    EXPECT_EQ(slide.restingPosition(), (Vec2{10, 20}));

    slide.Show().Play();
    w.Run(0.4f);
    // Still within the 0.5 s delay, and already outside: 1080 / 2 + 200 / 2 = 640 to the left, the
    // side the default direction comes from.
    EXPECT_EQ(rect.anchoredPosition, (Vec2{-640, 20}));
    w.Run(1.2f);
    EXPECT_EQ(rect.anchoredPosition, (Vec2{10, 20}));
}

TEST(ViewAnimations, WithNothingToMoveTheyWarnAndTheViewStillGetsThere) {
    ViewWorld w;
    GameObject& loose = w.Panel("Loose");
    // Starts before the components are added, because adding them is what logs the warnings.
    log::Capture capture;
    // No canvas group to fade and no rectangle to slide.
    loose.AddComponent<FadeUIAnimation>();
    GameObject& bare = w.scene.CreateObject("Bare", &loose);
    bare.AddComponent<VerticalSlideUIAnimation>();
    // One line for the fade and one for the slide.
    EXPECT_EQ(capture.Lines().size(), 2u);
    // Switched off when the sequence wakes: not one of its parts.
    GameObject& off = w.Panel("Off", &loose);
    off.SetActive(false);
    off.AddComponent<VerticalSlideUIAnimation>();
    // Added after its parts, since it collects them when it wakes. The two that cannot move
    // anything still count.
    auto& sequence = loose.AddComponent<UIAnimationSequence>();
    EXPECT_EQ(sequence.animationCount(), 2);
    auto& view = loose.AddComponent<MainA>();
    view.displaySequence = view.hideSequence = &sequence;
    view.Setup();
    view.Display();
    // With nothing to animate, one frame is enough to finish the sequence and reach Shown.
    w.runtime.Step(0.02f);
    EXPECT_EQ(view.state(), State::Shown);
    view.Hide();
    w.runtime.Step(0.02f);
    EXPECT_EQ(view.state(), State::Hidden);

    // A rectangle with no canvas above it counts the canvas as empty.
    GameObject& lone = w.scene.CreateObject("Lone");
    lone.AddComponent<ui::RectTransform>().sizeDelta = {100, 60};
    auto& slide = lone.AddComponent<VerticalSlideUIAnimation>();
    // The canvas adds 0 and the rectangle 60 / 2 = 30, downwards by default.
    EXPECT_EQ(slide.CalculateAnchoredPositionOutsideOfCanvas(), (Vec2{0, -30}));
}

}  // namespace
