// The primary contact as the game sees it: start and end events with position and time, the
// UI's say over starts, and what happens without listeners or without a usable definition.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "InputGameFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/RowName.h"

namespace inputgame {
namespace {

using engine::Vec2;

// True if a captured line contains `fragment`.
bool Logged(const engine::log::Capture& capture, const std::string& fragment) {
    for (const std::string& line : capture.Texts())
        if (line.find(fragment) != std::string::npos)
            return true;
    return false;
}

// Screen position of an SDL window pixel (y runs up from the bottom edge).
Vec2 Screen(int x, int y) {
    return Vec2(static_cast<float>(x), static_cast<float>(kScreenHeight - y));
}

TEST_F(InputManagerFixture, MouseLeftButtonStandsInForThePrimaryTouch) {
    auto& manager = MakeManager();
    Listen(manager);

    Frame({MouseMove(100, 200)});
    // The position is there to read with no contact under way.
    EXPECT_EQ(manager.GetPrimaryTouchPosition(), Screen(100, 200));
    EXPECT_TRUE(starts.empty());

    Frame({MouseButton(120, 300, true)});
    const float pressedAt = Now();
    Frame({MouseMove(130, 310)});
    EXPECT_EQ(manager.GetPrimaryTouchPosition(), Screen(130, 310));
    Frame({MouseButton(140, 320, false)});
    const float releasedAt = Now();

    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].position, Screen(120, 300));
    EXPECT_FLOAT_EQ(starts[0].time, pressedAt);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].position, Screen(140, 320));
    EXPECT_FLOAT_EQ(ends[0].time, releasedAt);

    // Other buttons are no contact, but the position follows them.
    Frame({MouseButton(10, 20, true, SDL_BUTTON_RIGHT)});
    Frame({MouseButton(10, 20, false, SDL_BUTTON_RIGHT)});
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(manager.GetPrimaryTouchPosition(), Screen(10, 20));
}

TEST_F(InputManagerFixture, ContactBegunOverTheUIRaisesNoStartButStillItsEnd) {
    auto& manager = MakeManager();
    Listen(manager);
    ui.over = true;
    Frame();

    Frame({MouseButton(50, 60, true)});
    EXPECT_TRUE(starts.empty());
    // Released on the button: the end comes all the same.
    Frame({MouseMove(55, 65)});
    Frame({MouseButton(55, 65, false)});
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].position, Screen(55, 65));
    EXPECT_FLOAT_EQ(ends[0].time, Now());

    // Away from the UI, contacts start again.
    ui.over = false;
    Frame();
    Frame({MouseButton(220, 320, true)});
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].position, Screen(220, 320));
}

TEST_F(InputManagerFixture, PressIsJudgedByTheOverUIAnswerOfThePreviousFrame) {
    struct Row {
        const char* name;
        bool overBefore;        // the UI's answer at the frame before the press
        bool overInPressFrame;  // its answer from the press frame on
        bool started;
    };
    const Row rows[] = {
        {"MovesOntoTheUIInThePressFrame", false, true, true},
        {"LeavesTheUIInThePressFrame", true, false, false},
        {"StaysOverTheUI", true, true, false},
        {"StaysAway", false, false, true},
    };
    auto& manager = MakeManager();
    Listen(manager);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        starts.clear();
        ends.clear();
        ui.over = row.overBefore;
        Frame();
        ui.over = row.overInPressFrame;
        Frame({MouseButton(30, 40, true)});
        EXPECT_EQ(starts.size(), row.started ? 1u : 0u);
        Frame({MouseButton(30, 40, false)});
        EXPECT_EQ(ends.size(), 1u);
    }
}

TEST_F(InputManagerFixture, WithoutListenersNothingIsRaised) {
    auto& manager = MakeManager();
    int raised = 0;
    auto started = manager.OnPrimaryTouchStarted.Add([&](Vec2, float) { ++raised; });
    auto ended = manager.OnPrimaryTouchEnded.Add([&](Vec2, float) { ++raised; });
    manager.OnPrimaryTouchStarted.Remove(started);
    manager.OnPrimaryTouchEnded.Remove(ended);
    Frame({MouseButton(1, 2, true)});
    Frame({MouseButton(3, 4, false)});
    EXPECT_EQ(raised, 0);

    // Listening to the end alone gets the end; the start is not raised for anyone.
    manager.OnPrimaryTouchEnded.Add([this](Vec2 p, float t) { ends.push_back({p, t}); });
    Frame({MouseButton(5, 6, true)});
    Frame({MouseButton(7, 8, false)});
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].position, Screen(7, 8));
    EXPECT_EQ(raised, 0);
}

TEST_F(InputManagerFixture, ContactEventsFollowTheEnabledStateAndEndWithTheComponent) {
    auto& manager = MakeManager();
    Listen(manager);
    manager.SetEnabled(false);
    Frame({MouseButton(1, 2, true)});
    Frame({MouseButton(1, 2, false)});
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(ends.empty());
    // The collection stays enabled while only the subscriptions are off.
    ASSERT_NE(manager.inputActions(), nullptr);
    EXPECT_TRUE(manager.inputActions()->asset().IsEnabled());

    manager.SetEnabled(true);
    Frame({MouseButton(1, 2, true)});
    Frame({MouseButton(1, 2, false)});
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(ends.size(), 1u);

    // Destroyed in the middle of a contact: its actions leave the input system, so the
    // release reaches nothing.
    Frame({MouseButton(1, 2, true)});
    manager.gameObject().Destroy();
    Frame();
    Frame({MouseButton(1, 2, false)});
    EXPECT_EQ(starts.size(), 2u);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(InputManagerFixture, WithNoUIAtAllEveryContactCounts) {
    engine::log::Capture capture;
    auto& manager = MakeManager(false);
    Listen(manager);
    ui.over = true;  // not bound, so not asked
    Frame();
    Frame({MouseButton(9, 9, true)});
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(capture.Count("InputManager: no UI event system; no touch counts as over the UI"),
              1u);
}

/// The same with the interface's event system in the frame.
struct InputManagerWithUI : InputManagerFixture {
    InputManagerWithUI() : InputManagerFixture(engine::host::Systems::Interface) {}
};

TEST_F(InputManagerWithUI, AsksTheRuntimesUIEventSystemWhenNoQueryIsBound) {
    auto& events = host.events();
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    auto& button = scene.CreateObject("Button");
    button.SetParent(&canvas, false);
    button.AddComponent<engine::ui::RectTransform>();  // 100 x 100 at the screen's centre
    button.AddComponent<engine::ui::Image>();
    engine::log::Capture capture;
    auto& manager = MakeManager(false);
    Listen(manager);

    // The app feeds the event system the same pointer, in window pixels.
    auto feed = [&](int x, int y, std::optional<bool> down) {
        events.PointerMove(static_cast<float>(x), static_cast<float>(y));
        if (down && *down)
            events.PointerDown(static_cast<float>(x), static_cast<float>(y));
        if (down && !*down)
            events.PointerUp(static_cast<float>(x), static_cast<float>(y));
        if (down)
            Frame({MouseButton(x, y, *down)});
        else
            Frame({MouseMove(x, y)});
    };
    feed(270, 480, std::nullopt);
    ASSERT_TRUE(events.IsPointerOverUI());
    feed(270, 480, true);
    feed(270, 480, false);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(ends.size(), 1u);

    feed(20, 20, std::nullopt);
    feed(20, 20, true);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_FALSE(Logged(capture, "no UI event system"));
}

struct BadDefinition {
    const char* name;
    const char* text;  // null: no file at all
    const char* detail;
};

void PrintTo(const BadDefinition& row, std::ostream* os) {
    *os << row.name;
}

class InputManagerBadDefinition : public InputManagerFixture,
                                  public ::testing::WithParamInterface<BadDefinition> {};

TEST_P(InputManagerBadDefinition, IsLoggedAndLeavesTheGameWithoutTouchEvents) {
    const BadDefinition& row = GetParam();
    std::string text = row.text ? row.text : "";
    ScratchAssets scratch(std::string("siege-input-") + row.name, row.text ? &text : nullptr);
    engine::content::AssetDatabase broken(scratch.root());

    engine::log::Capture capture;
    auto& manager = MakeManager(true, &broken);
    Listen(manager);
    EXPECT_TRUE(Logged(capture, "InputManager: cannot build the input actions: "));
    EXPECT_TRUE(Logged(capture, row.detail));
    EXPECT_EQ(manager.inputActions(), nullptr);

    Frame({MouseButton(10, 10, true)});
    Frame({MouseButton(10, 10, false)});
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(manager.GetPrimaryTouchPosition(), Vec2());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, InputManagerBadDefinition,
    ::testing::Values(BadDefinition{"Missing", nullptr, "InputActions.json"},
                      BadDefinition{"Malformed", "{\"name\": ", "InputActions.json"},
                      BadDefinition{
                          "NoBaseInputMap",
                          R"({"name": "InputActions", "maps": [{"name": "Other", "id": "1",
                          "actions": [], "bindings": []}], "controlSchemes": []})",
                          "no action map \"BaseInput\""}),
    ::test::RowName{});

}  // namespace
}  // namespace inputgame
