/*
 * Checks how canvas groups on a chain of parents combine: alpha as a product down the tree, and
 * the pointer flags as switches on hit testing and on buttons. The groups' public fields are
 * changed in place and the results asked for again straight away, with no frame stepped in
 * between.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiRig.h"

using namespace engine;
using namespace engine::ui;

TEST(CanvasGroup, AlphaMultipliesDownTheTreeUntilAGroupIgnoresItsParents) {
    uirig::UiRig r;
    auto& outer = r.Box("Outer", {500, 500}, {400, 400});
    auto& middle = r.Box("Middle", {200, 200}, {300, 300}, &outer);
    auto& inner = r.Box("Inner", {150, 150}, {100, 100}, &middle);
    auto& leaf = r.Box("Leaf", {50, 50}, {10, 10}, &inner);
    auto& g1 = outer.AddComponent<CanvasGroup>();
    auto& g2 = middle.AddComponent<CanvasGroup>();
    auto& g3 = inner.AddComponent<CanvasGroup>();
    struct Row {
        float a1, a2, a3;
        bool ignore3;
        float leafAlpha;
    };
    // The leaf has no group of its own, so its alpha is the product of the three above it: 0.5 *
    // 0.5 * 1 = 0.25. When the inner group ignores its parents, only its own 0.8 counts.
    const Row rows[] = {
        {1, 1, 1, false, 1}, {0.5f, 0.5f, 1, false, 0.25f}, {0.5f, 0.5f, 0.8f, true, 0.8f},
        {0, 1, 1, false, 0}, {2, 0.5f, 1, false, 0.5f},  // clamped to 1
    };
    for (const Row& row : rows) {
        g1.alpha = row.a1;
        g2.alpha = row.a2;
        g3.alpha = row.a3;
        g3.ignoreParentGroups = row.ignore3;
        EXPECT_NEAR(CanvasGroup::AlphaAt(leaf), row.leafAlpha, 1e-5)
            << row.a1 << " " << row.a2 << " " << row.a3;
    }
    // A disabled group counts for nothing.
    g1.alpha = 0.5f;
    g2.alpha = 0.5f;
    g3.alpha = 1;
    g3.ignoreParentGroups = false;
    g2.SetEnabled(false);
    // With the middle group off the product is 0.5 * 1, not 0.25.
    EXPECT_NEAR(CanvasGroup::AlphaAt(leaf), 0.5f, 1e-5);
}

TEST(CanvasGroup, CanLetPointersThroughAndMakeControlsInert) {
    uirig::UiRig r;
    auto& back = r.Box("Back", {300, 300}, {300, 300});
    r.Listen(back);
    // Created after Back and over the same point, so Front is hit first.
    auto& front = r.Box("Front", {300, 300}, {200, 200});
    auto& button = front.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    auto& group = front.AddComponent<CanvasGroup>();

    // A transparent group still takes touches (the hidden heads-up display stays usable).
    group.alpha = 0;
    r.Tap(300, 300);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(r.events.Raycast({300, 300}), &front);

    group.blocksRaycasts = false;
    EXPECT_EQ(r.events.Raycast({300, 300}), &back);
    // Empties the log so that the comparison below sees this tap alone.
    r.TakeLog();
    r.Tap(300, 300);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(r.TakeLog(),
              (std::vector<std::string>{"enter Back", "down Back", "up Back", "click Back"}));

    // Blocking is turned on again first, so that the tap reaches Front and the missing click is
    // due to interactable alone.
    group.blocksRaycasts = true;
    group.interactable = false;
    EXPECT_FALSE(button.IsInteractable());
    r.Tap(300, 300);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.currentState(), SelectionState::Disabled);
    // A group below that ignores its parents makes its own controls interactable again.
    auto& inner = r.Box("Inner", {100, 100}, {50, 50}, &front);
    auto& innerButton = inner.AddComponent<Button>();
    // The new button is inert through Front's group, two levels of objects but only one group up;
    // its own group then cuts that link.
    EXPECT_FALSE(innerButton.IsInteractable());
    inner.AddComponent<CanvasGroup>().ignoreParentGroups = true;
    EXPECT_TRUE(innerButton.IsInteractable());
}
