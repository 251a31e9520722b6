/*
 * Drives a button, a toggle and a slider with simulated pointer input and checks three things
 * together: the widget's state, the events it reports and what it changes on its graphics. Each
 * test builds its own rig, so nothing carries over from one test to the next. Within a test the
 * steps do build on each other: listeners write to local variables captured by reference, and
 * later expectations count on the state earlier taps left behind.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiRig.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Only `invoke` does any work here: the target names no object in the rig's scene, so the call
// stands in for one wired up in content.
content::EventCall Wired(std::function<void()> f) {
    content::EventCall call;
    call.target = "Somewhere";
    call.operation = "Do";
    call.invoke = std::move(f);
    return call;
}

}  // namespace

TEST(Button, RunTimeListenersAreKeptApartFromWiredOnes) {
    uirig::UiRig r;
    auto& o = r.Box("Play", {540, 960}, {300, 120});
    auto& button = o.AddComponent<Button>();
    std::vector<std::string> calls;
    button.onClick.persistentCalls().calls().push_back(Wired([&] { calls.push_back("wired"); }));
    button.onClick.AddListener([&] { calls.push_back("first"); });
    // The subscription is kept so that this one listener can be removed while "first" stays.
    Subscription second = button.onClick.AddListener([&] { calls.push_back("second"); });
    r.Tap(540, 960);
    EXPECT_EQ(calls, (std::vector<std::string>{"wired", "first", "second"}));

    calls.clear();
    EXPECT_TRUE(button.onClick.RemoveListener(second));
    // A second removal with the same subscription finds nothing and reports false.
    EXPECT_FALSE(button.onClick.RemoveListener(second));
    r.Tap(540, 960);
    EXPECT_EQ(calls, (std::vector<std::string>{"wired", "first"}));

    calls.clear();
    // Clears run-time listeners only, so the wired call still answers the next tap.
    button.onClick.RemoveAllListeners();
    EXPECT_EQ(button.onClick.listenerCount(), 0u);
    r.Tap(540, 960);
    EXPECT_EQ(calls, (std::vector<std::string>{"wired"}));

    // A listener that clears the list during a click still lets the others of that click run.
    calls.clear();
    button.onClick.AddListener([&] {
        calls.push_back("clearing");
        button.onClick.RemoveAllListeners();
    });
    button.onClick.AddListener([&] { calls.push_back("after"); });
    r.Tap(540, 960);
    // The first tap logs "wired", "clearing", "after"; by this second one the list is empty and
    // only "wired" is added.
    r.Tap(540, 960);
    EXPECT_EQ(calls, (std::vector<std::string>{"wired", "clearing", "after", "wired"}));
}

TEST(Button, TintsWhilePressedAndIgnoresClicksWhenNotInteractable) {
    uirig::UiRig r;
    auto& o = r.Box("Buy", {540, 960}, {300, 120});
    auto& button = o.AddComponent<Button>();
    auto* image = o.GetComponent<Image>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    r.Down(540, 960);
    EXPECT_EQ(button.currentState(), SelectionState::Pressed);
    EXPECT_EQ(image->tint(), button.colors.pressedColor);
    r.Up(540, 960);
    // Only leaving the pressed colour is checked, not which colour follows.
    EXPECT_NE(image->tint(), button.colors.pressedColor);
    button.SetInteractable(false);
    EXPECT_EQ(image->tint(), button.colors.disabledColor);
    r.Tap(540, 960);
    button.Press();
    // The one click is from the press and release above; neither the tap nor Press() got through.
    EXPECT_EQ(clicks, 1);
    // Interactable again, so the inactive object alone must stop the next Press().
    button.SetInteractable(true);
    o.SetActive(false);
    button.Press();
    EXPECT_EQ(clicks, 1);
}

TEST(Toggle, ClickFlipsItAndReportsChangesUnlessToldNotTo) {
    uirig::UiRig r;
    auto& o = r.Box("Accept", {540, 960}, {80, 80});
    auto& check = r.Box("Check", {40, 40}, {60, 60}, &o);
    auto& toggle = o.AddComponent<Toggle>();
    toggle.graphic = check.GetComponent<Image>();
    // Starts off, so that the first tap turns it on.
    toggle.SetIsOnWithoutNotify(false);
    std::vector<bool> seen;
    toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

    r.Tap(540, 960);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.GetComponent<Image>()->enabled());
    r.Tap(540, 960);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.GetComponent<Image>()->enabled());
    toggle.SetIsOn(false);  // no change, no event
    // Silently on again, which makes the next SetIsOn(false) a real change and the third entry in
    // `seen`.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check.GetComponent<Image>()->enabled());
    toggle.SetIsOn(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
}

TEST(Slider, SetsWithoutNotifyingClampsAndFollowsTheFinger) {
    uirig::UiRig r;
    // A slider 400 wide; the fill and the handle live in full-size areas inside it.
    auto& o = r.Box("Music", {540, 960}, {400, 40});
    auto& slider = o.AddComponent<Slider>();
    auto& fillArea = r.Box("Fill Area", {200, 20}, {400, 40}, &o, false);
    // With a zero size the fill spans exactly its anchors, which the slider moves.
    auto& fill = r.Box("Fill", {0, 0}, {0, 0}, &fillArea);
    auto& handleArea = r.Box("Handle Area", {200, 20}, {400, 40}, &o, false);
    auto& handle = r.Box("Handle", {0, 0}, {40, 40}, &handleArea);
    slider.fillRect = fill.GetComponent<RectTransform>();
    slider.handleRect = handle.GetComponent<RectTransform>();
    slider.minValue = 0;
    slider.maxValue = 1;
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    slider.SetValueWithoutNotify(0.25f);
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    EXPECT_TRUE(seen.empty());
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.25f);
    EXPECT_FLOAT_EQ(slider.handleRect->anchorMin.x, 0.25f);

    // 3 becomes the maximum, 1, and is reported once.
    slider.SetValue(3);  // clamped
    slider.SetValue(1);  // no change
    EXPECT_EQ(seen, (std::vector<float>{1}));

    // Pressing at three quarters jumps there; dragging follows without a threshold.
    seen.clear();
    float left = 540 - 200;
    // 300 of 400 is 0.75. The handle stands at the right end, value 1, so this press misses it.
    r.Down(left + 300, 960);
    EXPECT_NEAR(slider.value(), 0.75f, 1e-4);
    r.Move(left + 100, 965);
    EXPECT_NEAR(slider.value(), 0.25f, 1e-4);
    // Left of the slider's edge, so the value stops at 0.
    r.Move(left - 50, 965);
    EXPECT_NEAR(slider.value(), 0, 1e-4);
    r.Up(left - 50, 965);
    // One report each for 0.75, 0.25 and 0; the release adds none.
    EXPECT_EQ(seen.size(), 3u);

    // Grabbing the handle off its centre does not make it jump.
    seen.clear();
    slider.SetValueWithoutNotify(0.5f);
    // The handle covers 180 to 220 from the left edge, so 210 grabs it 10 right of its centre.
    r.Down(left + 210, 960);
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    // The grab offset is kept: (250 - 10) / 400 = 0.6.
    r.Move(left + 250, 960);
    EXPECT_NEAR(slider.value(), 0.6f, 1e-4);
    r.Up(left + 250, 960);

    slider.wholeNumbers = true;
    slider.maxValue = 10;
    // Rounds to the nearest whole number, 7.
    slider.SetValue(6.6f);
    EXPECT_FLOAT_EQ(slider.value(), 7);
    slider.direction = SliderDirection::RightToLeft;
    slider.SetValue(2);
    // 2 of 10 fills a fifth from the right: from 1 - 0.2 = 0.8 to 1.
    EXPECT_NEAR(slider.fillRect->anchorMin.x, 0.8f, 1e-5);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 1);
}
