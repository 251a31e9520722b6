/*
 * Checks a vertical scroll view by moving its content through code, through pointer drags and
 * through a flick that glides on after the release. The result is read from the content's
 * anchoredPosition.y, which is 0 at the top of the list and grows as the list moves up. Inertia is
 * off except in the flick test, so elsewhere the position depends on the calls alone.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiRig.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 400 x 400 viewport showing the top of a 400 x 1200 list.
struct ListRig : uirig::UiRig {
    // These members are initialised in order, each from the ones before it, so they can't be
    // rearranged freely.
    GameObject& view = Box("Viewport", {540, 960}, {400, 400});
    RectTransform& viewport = *view.GetComponent<RectTransform>();
    GameObject& list = Box("Content", {0, 0}, {400, 1200}, &view);
    RectTransform& content = *list.GetComponent<RectTransform>();
    ScrollView& scroll = view.AddComponent<ScrollView>();

    ListRig() {
        view.AddComponent<RectMask>();
        // Hangs the list from the viewport's top edge and stretches it to its width. This replaces
        // the placement made by Box and makes y = 0 the top position.
        content.anchorMin = {0, 1};
        content.anchorMax = {1, 1};
        content.pivot = {0.5f, 1};
        content.anchoredPosition = {0, 0};
        content.sizeDelta = {0, 1200};
        scroll.content = &content;
        scroll.viewport = &viewport;
        scroll.horizontal = false;
        scroll.inertia = false;
    }
};

}  // namespace

TEST(ScrollView, NormalisedPositionRunsFromBottomToTop) {
    ListRig r;
    EXPECT_NEAR(r.scroll.verticalNormalizedPosition(), 1, 1e-4);
    r.scroll.SetVerticalNormalizedPosition(0);
    // The list can travel 1200 - 400 = 800, and y = (1 - n) * 800: 0 gives 800 and 0.25 gives 600.
    EXPECT_NEAR(r.content.anchoredPosition.y, 800, 1e-3);
    EXPECT_NEAR(r.scroll.verticalNormalizedPosition(), 0, 1e-4);
    r.scroll.SetNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(r.content.anchoredPosition.y, 600, 1e-3);
    // Content that fits inside the view has nowhere to go.
    r.content.sizeDelta = {0, 300};
    r.content.anchoredPosition = {0, 0};
    Vec2 before = r.content.anchoredPosition;
    r.scroll.SetVerticalNormalizedPosition(0.3f);
    EXPECT_EQ(r.content.anchoredPosition, before);
}

TEST(ScrollView, DraggingMovesTheContentInsideTheViewport) {
    ListRig r;
    r.Down(540, 900);
    r.Move(540, 1000);  // the list follows the finger from where it was pressed
    r.Move(540, 1100);
    // The full 200 pixels since the press count; the distance moved before the drag began isn't
    // lost.
    EXPECT_NEAR(r.content.anchoredPosition.y, 200, 1e-3);
    EXPECT_NEAR(r.content.anchoredPosition.x, 0, 1e-3);  // horizontal is off
    r.Move(640, 1900);                                   // far past the end: held at the bottom
    EXPECT_NEAR(r.content.anchoredPosition.y, 800, 1e-3);
    r.Move(540, 0);  // and past the top
    EXPECT_NEAR(r.content.anchoredPosition.y, 0, 1e-3);
    r.Up(540, 0);
    EXPECT_FALSE(r.scroll.isDragging());

    // Without limits the same kind of drag from the top goes to -200 and stays there after the
    // release.
    r.scroll.movementType = MovementType::Unrestricted;
    r.Down(540, 900);
    r.Move(540, 700);
    r.Up(540, 700);
    EXPECT_NEAR(r.content.anchoredPosition.y, -200, 1e-3);
}

TEST(ScrollView, AFlickGlidesOnAndSlowsDown) {
    ListRig r;
    r.scroll.inertia = true;
    r.Down(540, 900);
    for (int i = 1; i <= 5; ++i) {
        r.Move(540, 900 + i * 20.0f);
        // A frame per move gives the drag a speed: 20 pixels in 1/60 s is about 1200 a second.
        r.runtime.Step(1.0f / 60);
    }
    r.Up(540, 1000);
    float released = r.content.anchoredPosition.y;
    r.runtime.Step(1.0f / 60);
    float v1 = r.scroll.velocity().y;
    for (int i = 0; i < 30; ++i) r.runtime.Step(1.0f / 60);
    EXPECT_GT(r.content.anchoredPosition.y, released + 10);
    EXPECT_LT(std::abs(r.scroll.velocity().y), std::abs(v1));
    // Clicks inside the content are masked to the viewport.
    EXPECT_EQ(r.events.Raycast({540, 960 + 250}), nullptr);
}
