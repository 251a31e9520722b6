// A view's own steps: hooks in order, animated and instant display and hide, time scale 0,
// a hide without animation, and what happens to a step that another step breaks off.
#include <gtest/gtest.h>

#include "support/RowName.h"
#include "tests/game/views/ViewWorld.h"

using namespace views;

namespace {

using Journal = std::vector<std::string>;

// Without a sequence there is nothing to wait for, so Display() and Hide() must act just like
// their instant forms. No frame is run anywhere in this test.
TEST(View, WithoutSequencesEachStepEndsWithinTheCallAndRepeatsDoNothing) {
    for (bool instantly : {false, true}) {
        SCOPED_TRACE(instantly ? "instantly" : "animated");
        // A new world for each pass, so that state and journal start clean.
        ViewWorld w;
        auto& view = w.MakeView<MainA>("Panel", false);
        EXPECT_EQ(view.state(), State::Hidden);
        EXPECT_FALSE(view.gameObject().activeSelf());

        auto display = [&] { instantly ? view.DisplayInstantly() : view.Display(); };
        auto hide = [&] { instantly ? view.HideInstantly() : view.Hide(); };
        display();
        EXPECT_EQ(view.state(), State::Shown);
        display();
        hide();
        EXPECT_EQ(view.state(), State::Hidden);
        EXPECT_FALSE(view.gameObject().activeSelf());
        // Four calls but only two that change anything, so four entries in all. None has the "
        // (inactive)" mark.
        hide();
        // BeforeDisplay sees the object already on; AfterHide sees it still on.
        EXPECT_EQ(w.TakeJournal(), (Journal{"Panel.BeforeDisplay", "Panel.AfterDisplay",
                                            "Panel.BeforeHide", "Panel.AfterHide"}));
    }
}

// MakeView() has already called Setup() once and cleared the journal, so the Initialize seen here
// comes from the second call. Setup on a shown view goes straight to Hidden: neither BeforeHide
// nor AfterHide runs.
TEST(View, SetupRunsInitializeThenHidesTheObject) {
    ViewWorld w;
    auto& view = w.MakeView<MainA>("Panel", false);
    view.gameObject().SetActive(true);
    view.DisplayInstantly();
    view.Setup();
    EXPECT_EQ(view.state(), State::Hidden);
    EXPECT_FALSE(view.gameObject().activeSelf());
    EXPECT_EQ(w.TakeJournal(),
              (Journal{"Panel.BeforeDisplay", "Panel.AfterDisplay", "Panel.Initialize"}));
}

TEST(View, ADisplaySequencePlaysToItsEndWhileTheGameIsPaused) {
    ViewWorld w;
    auto& view = w.MakeView<MainA>("Panel", true);
    // Stops game time but not the frames, so the sequence has to advance on unscaled time.
    w.runtime.SetTimeScale(0);
    view.Display();
    EXPECT_EQ(view.state(), State::Showing);
    EXPECT_TRUE(view.gameObject().activeSelf());
    // Part of the way through: the alpha must lie strictly between its two ends, which rules out a
    // jump.
    w.Run(0.5f);
    EXPECT_EQ(view.state(), State::Showing);
    EXPECT_GT(ViewWorld::Alpha(view), 0.0f);
    EXPECT_LT(ViewWorld::Alpha(view), 1.0f);
    // 1.1 s in total, a little more than the animations take.
    w.Run(0.6f);
    EXPECT_EQ(view.state(), State::Shown);
    EXPECT_FLOAT_EQ(ViewWorld::Alpha(view), 1.0f);
    EXPECT_EQ(ViewWorld::BodyPosition(view), (Vec2{0, 50}));
    EXPECT_EQ(view.Count("AfterDisplay"), 1);
    // Game time has not moved, which proves that the pause held throughout.
    EXPECT_FLOAT_EQ(w.runtime.time().time, 0.0f);
}

// The parts jump to their hidden look at once, yet the view still waits for its sequence to
// complete.
TEST(View, AFadeWithoutAnimatedHideIsTransparentAtOnceAndHiddenAfterItsSequence) {
    ViewWorld w;
    auto& view = w.MakeView<MainA>("Panel", true);
    // Both parts have to be switched over; one that still animated would keep the sequence going
    // beyond the single frame below.
    view.gameObject().GetComponent<FadeUIAnimation>()->animateHide = false;
    view.gameObject().Find("Body")->GetComponent<VerticalSlideUIAnimation>()->animateHide = false;
    view.DisplayInstantly();
    ASSERT_FLOAT_EQ(ViewWorld::Alpha(view), 1.0f);

    view.Hide();
    EXPECT_FLOAT_EQ(ViewWorld::Alpha(view), 0.0f);
    // Off the bottom edge at once: half its 200 height below half the 1000 canvas.
    EXPECT_EQ(ViewWorld::BodyPosition(view), (Vec2{0, -600}));
    // The look is already final, but the state changes only when the next frame completes the
    // sequence.
    EXPECT_EQ(view.state(), State::Hiding);
    w.runtime.Step(0.02f);
    EXPECT_EQ(view.state(), State::Hidden);
    EXPECT_FALSE(view.gameObject().activeSelf());
}

// An instant step of the same kind completes the running one instead of starting over: the look
// jumps to its end and the After hook runs once.
TEST(View, InstantStepsFinishTheRunningStepOfTheSameKind) {
    ViewWorld w;
    auto& view = w.MakeView<MainA>("Panel", true);
    view.Display();
    w.Run(0.2f);
    view.DisplayInstantly();
    EXPECT_EQ(view.state(), State::Shown);
    EXPECT_FLOAT_EQ(ViewWorld::Alpha(view), 1.0f);
    EXPECT_EQ(ViewWorld::BodyPosition(view), (Vec2{0, 50}));

    view.Hide();
    w.Run(0.2f);
    view.HideInstantly();
    EXPECT_EQ(view.state(), State::Hidden);
    EXPECT_FALSE(view.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(ViewWorld::Alpha(view), 0.0f);
    // Long enough for a leftover tween to reach its end; one that survived would raise a count
    // below to 2.
    w.Run(1.5f);
    EXPECT_EQ(view.Count("AfterDisplay"), 1);
    EXPECT_EQ(view.Count("AfterHide"), 1);
}

// The animated hide leaves alpha at 0 and the body off the canvas. DisplayInstantly() has to undo
// both, although it plays nothing over time.
TEST(View, DisplayingInstantlyAfterAnAnimatedHideShowsTheScreenInItsShownLook) {
    ViewWorld w;
    auto& view = w.MakeView<MainA>("Panel", true);
    view.Display();
    w.Run(1.1f);
    view.Hide();
    w.Run(1.1f);
    ASSERT_EQ(view.state(), State::Hidden);
    ASSERT_FLOAT_EQ(ViewWorld::Alpha(view), 0.0f);
    // Drops the entries of the two animated steps, so that only the instant display is compared.
    w.TakeJournal();

    view.DisplayInstantly();
    EXPECT_EQ(view.state(), State::Shown);
    EXPECT_FLOAT_EQ(ViewWorld::Alpha(view), 1.0f);
    EXPECT_EQ(ViewWorld::BodyPosition(view), (Vec2{0, 50}));
    EXPECT_EQ(w.TakeJournal(), (Journal{"Panel.BeforeDisplay", "Panel.AfterDisplay"}));
}

// A step broken off by the opposite step never finishes later, whether one sequence
// component serves both steps or each has its own: the view ends in the state of the last
// step asked for, with that step's look.
struct Interruption {
    const char* name;
    bool twoSequences;
    bool startShown;  // the broken-off step is a hide (else a display)
    // The opposite step, called 0.3 s into the first one.
    void (UIView::*interrupt)();
};

void PrintTo(const Interruption& row, std::ostream* out) {
    *out << row.name;
}

class ViewInterruption : public testing::TestWithParam<Interruption> {};

// Starts a step, breaks it off with the opposite one, then runs on until both would have ended.
TEST_P(ViewInterruption, TheBrokenOffStepNeverFinishes) {
    const Interruption& row = GetParam();
    ViewWorld w;
    auto& view = w.MakeView<MainA>("Panel", true, row.twoSequences);
    // The display runs longer than the hide, so a display left running would end last.
    view.gameObject().GetComponent<FadeUIAnimation>()->delay = 0.5f;
    // The instant display completes within the call, so the hide starts from a fully shown view.
    if (row.startShown) {
        view.DisplayInstantly();
        view.Hide();
    } else {
        view.Display();
    }
    w.Run(0.3f);
    // The hook that would run if the first step were ever to finish.
    const std::string brokenOff = row.startShown ? "AfterHide" : "AfterDisplay";
    (view.*row.interrupt)();
    // Covers the longest case, a display with its extra 0.5 s delay, with time to spare.
    w.Run(2.5f);

    EXPECT_EQ(view.Count(brokenOff), 0);
    if (row.startShown) {
        EXPECT_EQ(view.state(), State::Shown);
        EXPECT_TRUE(view.gameObject().activeSelf());
        EXPECT_FLOAT_EQ(ViewWorld::Alpha(view), 1.0f);
        EXPECT_EQ(ViewWorld::BodyPosition(view), (Vec2{0, 50}));
        // One from the instant display that prepared the view and one from the step that broke off
        // the hide.
        EXPECT_EQ(view.Count("AfterDisplay"), 2);
    } else {
        EXPECT_EQ(view.state(), State::Hidden);
        EXPECT_FALSE(view.gameObject().activeSelf());
        EXPECT_FLOAT_EQ(ViewWorld::Alpha(view), 0.0f);
        EXPECT_EQ(view.Count("AfterHide"), 1);
    }
}

// Eight rows: one or two sequences, display or hide broken off, by an animated or an instant step.
// With two sequences, starting one does not by itself restart the other, so the running one has to
// be stopped separately.
INSTANTIATE_TEST_SUITE_P(
    Rows, ViewInterruption,
    testing::Values(Interruption{"OneSequence_HideBreaksOffDisplay", false, false, &UIView::Hide},
                    Interruption{"OneSequence_HideInstantlyBreaksOffDisplay", false, false,
                                 &UIView::HideInstantly},
                    Interruption{"OneSequence_DisplayBreaksOffHide", false, true, &UIView::Display},
                    Interruption{"OneSequence_DisplayInstantlyBreaksOffHide", false, true,
                                 &UIView::DisplayInstantly},
                    Interruption{"TwoSequences_HideBreaksOffDisplay", true, false, &UIView::Hide},
                    Interruption{"TwoSequences_HideInstantlyBreaksOffDisplay", true, false,
                                 &UIView::HideInstantly},
                    Interruption{"TwoSequences_DisplayBreaksOffHide", true, true, &UIView::Display},
                    Interruption{"TwoSequences_DisplayInstantlyBreaksOffHide", true, true,
                                 &UIView::DisplayInstantly}),
    ::test::RowName{});

}  // namespace
