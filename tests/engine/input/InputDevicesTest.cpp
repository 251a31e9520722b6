// Devices fed from SDL events: touches, gamepads, joysticks, focus and removal.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_touch.h>

#include "InputTestSupport.h"
#include "engine/core/Log.h"
#include "engine/input/InputControl.h"
#include "engine/input/Touchscreen.h"
#include "support/RowName.h"

namespace inputtest {
namespace {

TEST_F(InputFixture, PrimaryTouchFollowsTheFirstFingerAndEveryTouchIsReported) {
    InputAction& contact = Action("PrimaryContact");
    InputAction& position = Action("PrimaryPosition");
    Recorder contacts(contact);
    Recorder points(Action("Point"));
    Recorder clicks(Action("Click"));

    Frame(1.0, {Finger(SDL_FINGERDOWN, 11, 0.5f, 0.25f)});
    ASSERT_NE(system.GetDevice<Touchscreen>(), nullptr);
    EXPECT_EQ(position.ReadValue<Vec2>(), Vec2(270, 720));
    Frame(1.1, {Finger(SDL_FINGERDOWN, 22, 0.1f, 0.5f)});
    Frame(1.2, {Finger(SDL_FINGERMOTION, 22, 0.2f, 0.5f)});
    // The second finger moves and lifts: the primary contact does not notice.
    EXPECT_EQ(position.ReadValue<Vec2>(), Vec2(270, 720));
    Frame(1.3, {Finger(SDL_FINGERUP, 22, 0.2f, 0.5f)});
    Frame(1.4, {Finger(SDL_FINGERUP, 11, 0.75f, 0.5f)});

    using P = InputActionPhase;
    ASSERT_EQ(contacts.Phases(),
              (std::vector<P>{P::Started, P::Performed, P::Performed, P::Canceled}));
    EXPECT_DOUBLE_EQ(contacts.calls[0].startTime, 1.0);
    EXPECT_DOUBLE_EQ(contacts.calls[3].time, 1.4);
    EXPECT_EQ(contacts.calls[0].controlPath, "/Touchscreen/primaryTouch/press");
    EXPECT_EQ(position.ReadValue<Vec2>(), Vec2(405, 480));

    // Point and Click hear each finger in its own slot.
    std::vector<std::string> pointPaths;
    for (auto& c : points.calls) pointPaths.push_back(c.controlPath);
    EXPECT_EQ(pointPaths, (std::vector<std::string>{
                              "/Touchscreen/touch0/position", "/Touchscreen/touch1/position",
                              "/Touchscreen/touch1/position", "/Touchscreen/touch0/position"}));
    EXPECT_EQ(points.calls[2].ReadValue<Vec2>(), Vec2(108, 480));
    EXPECT_EQ(clicks.calls.size(), 4u);  // two presses, two releases

    // A finger going down when no primary touch is under way becomes primary, in
    // whichever slot is free.
    Frame(2.0, {Finger(SDL_FINGERDOWN, 33, 0.0f, 1.0f)});
    EXPECT_EQ(contact.Phase(), InputActionPhase::Performed);
    EXPECT_EQ(position.ReadValue<Vec2>(), Vec2(0, 0));
}

TEST_F(InputFixture, TouchesSdlMakesFromTheMouseAndTheOtherWayRoundAreIgnored) {
    Recorder contacts(Action("PrimaryContact"));
    SDL_Event fromMouse = Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    SDL_Event fromTouch = MouseButton(10, 10, true);
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    Frame(0, {fromMouse, fromTouch});
    EXPECT_TRUE(contacts.calls.empty());
    EXPECT_EQ(system.GetDevice<Touchscreen>(), nullptr);
    // The real finger down is reported once, although SDL would also send its mouse copy.
    Frame(1, {Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f), fromTouch});
    EXPECT_EQ(contacts.calls.size(), 2u);  // started, performed
}

struct NavigateCase {
    const char* name;
    std::vector<SDL_Event> events;
    Vec2 expected;
};

class NavigateFromDevices : public InputFixture,
                            public ::testing::WithParamInterface<NavigateCase> {};

TEST_P(NavigateFromDevices, GivesTheVector) {
    for (const SDL_Event& e : GetParam().events) system.HandleEvent(e);
    system.Update(0);
    Vec2 v = Action("Navigate").ReadValue<Vec2>();
    EXPECT_NEAR(v.x, GetParam().expected.x, 1e-4f);
    EXPECT_NEAR(v.y, GetParam().expected.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, NavigateFromDevices,
    ::testing::Values(
        // SDL's sticks point down; ours up. The composite takes each half as on or off.
        NavigateCase{"left_stick_up", {PadAxis(1, SDL_CONTROLLER_AXIS_LEFTY, -32768)}, {0, 1}},
        NavigateCase{"right_stick_right", {PadAxis(1, SDL_CONTROLLER_AXIS_RIGHTX, 25000)}, {1, 0}},
        NavigateCase{"stick_in_dead_zone", {PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 3000)}, {0, 0}},
        NavigateCase{
            "stick_below_press_point", {PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 14000)}, {0, 0}},
        NavigateCase{"stick_diagonal",
                     {PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 30000),
                      PadAxis(1, SDL_CONTROLLER_AXIS_LEFTY, 30000)},
                     {0.70710677f, -0.70710677f}},
        // The pad is a plain binding: its vector as it is.
        NavigateCase{"dpad_up_right",
                     {PadButton(1, SDL_CONTROLLER_BUTTON_DPAD_UP, true),
                      PadButton(1, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true)},
                     {1, 1}},
        NavigateCase{"joystick_left", {JoyAxis(9, 0, -32768)}, {-1, 0}},
        NavigateCase{"joystick_down", {JoyAxis(9, 1, 32767)}, {0, -1}},
        // A gamepad's raw joystick events are not a second device.
        NavigateCase{"gamepad_raw_joystick_event",
                     {PadButton(1, SDL_CONTROLLER_BUTTON_A, true), JoyAxis(1, 0, -32768)},
                     {0, 0}}),
    ::test::RowName{});

TEST_F(InputFixture, GamepadFaceButtonsSubmitAndCancel) {
    Recorder submit(Action("Submit"));
    Recorder cancel(Action("Cancel"));
    Frame(0, {PadButton(1, SDL_CONTROLLER_BUTTON_A, true)});
    Frame(1, {PadButton(1, SDL_CONTROLLER_BUTTON_A, false),
              PadButton(1, SDL_CONTROLLER_BUTTON_B, true)});
    Frame(2, {Key(SDL_SCANCODE_ESCAPE, true)});  // Cancel already held by the gamepad
    using P = InputActionPhase;
    EXPECT_EQ(submit.Phases(), (std::vector<P>{P::Started, P::Performed, P::Canceled}));
    EXPECT_EQ(submit.calls[0].controlPath, "/Gamepad/buttonSouth");
    EXPECT_EQ(cancel.Phases(), (std::vector<P>{P::Started, P::Performed}));
}

TEST_F(InputFixture, EscapeAndAPhonesBackKeyBothCancel) {
    Recorder cancel(Action("Cancel"));
    Frame(0, {Key(SDL_SCANCODE_AC_BACK, true)});
    Frame(1, {Key(SDL_SCANCODE_AC_BACK, false)});
    Frame(2, {Key(SDL_SCANCODE_ESCAPE, true)});
    using P = InputActionPhase;
    EXPECT_EQ(cancel.Phases(),
              (std::vector<P>{P::Started, P::Performed, P::Canceled, P::Started, P::Performed}));
    EXPECT_EQ(cancel.calls[0].controlPath, "/Keyboard/back");
    EXPECT_EQ(cancel.calls[3].controlPath, "/Keyboard/escape");
}

TEST_F(InputFixture, RemovingADeviceCancelsWhatItDrove) {
    InputAction& navigate = Action("Navigate");
    Recorder r(navigate);
    Frame(0, {PadAxis(6, SDL_CONTROLLER_AXIS_LEFTX, 32767),
              PadAxis(8, SDL_CONTROLLER_AXIS_LEFTX, 100)});
    ASSERT_NE(system.FindDevice("Gamepad1"), nullptr);  // the second pad gets a number
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 6;
    Frame(1, {removed});
    using P = InputActionPhase;
    ASSERT_EQ(r.Phases(), (std::vector<P>{P::Started, P::Performed, P::Canceled}));
    EXPECT_DOUBLE_EQ(r.calls[2].time, 1.0);
    EXPECT_EQ(r.calls[2].controlPath, "/Gamepad/leftStick/right");
    EXPECT_EQ(system.FindDevice("Gamepad")->Name(), "Gamepad1");

    // Removing a device by hand, with a key held: the keyboard's Navigate ends at once.
    Frame(2, {Key(SDL_SCANCODE_S, true)});
    system.RemoveDevice(*system.FindDevice("Keyboard"));
    EXPECT_EQ(r.Phases().back(), P::Canceled);
    EXPECT_TRUE(navigate.ControlsOfBinding(15).empty());
}

TEST_F(InputFixture, LosingFocusLetsGoOfEverythingHeld) {
    Recorder navigate(Action("Navigate"));
    Recorder contact(Action("PrimaryContact"));
    Frame(0, {Key(SDL_SCANCODE_W, true), MouseButton(50, 50, true)});
    Frame(1, {Window(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_EQ(navigate.Phases().back(), InputActionPhase::Canceled);
    EXPECT_EQ(contact.Phases().back(), InputActionPhase::Canceled);
    EXPECT_DOUBLE_EQ(contact.calls.back().time, 1.0);
    // The late key release after focus returns changes nothing.
    size_t calls = navigate.calls.size();
    Frame(2, {Key(SDL_SCANCODE_W, false)});
    EXPECT_EQ(navigate.calls.size(), calls);
}

TEST(InputSystemScreen, WindowSizeEventsSetTheScreenAndAMissingSizeIsReported) {
    InputSystem system;
    auto asset = InputActionAsset::FromJson(R"({"maps":[{"name":"M",
        "actions":[{"name":"P","type":"PassThrough","expectedControlType":"Vector2"}],
        "bindings":[{"path":"<Pointer>/position","action":"P"}]}]})",
                                            "inline");
    system.AddAsset(*asset);
    asset->Enable();
    engine::log::Capture capture;
    SDL_Event move = MouseMove(10, 10);
    system.HandleEvent(move);
    system.Update(0);
    EXPECT_EQ(
        capture.Count("Input: pointer input before the screen size is known; positions are off"),
        1u);
    SDL_Event resized = Window(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 200);
    system.HandleEvent(resized);
    system.HandleEvent(move);
    system.Update(1);
    EXPECT_EQ(system.Screen().width, 300);
    EXPECT_EQ(asset->FindAction("P")->ReadValue<Vec2>(), Vec2(10, 190));
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST(InputSystemUpdate, IsNotReentrant) {
    InputSystem system;
    system.SetScreenSize(100, 100);
    auto asset = InputActionAsset::FromJson(R"({"maps":[{"name":"M",
        "actions":[{"name":"Click","type":"Button"}],
        "bindings":[{"path":"<Mouse>/leftButton","action":"Click"}]}]})",
                                            "inline");
    system.AddAsset(*asset);
    asset->Enable();
    int nested = 0;
    asset->FindAction("Click")->performed.Subscribe([&](const CallbackContext&) {
        ++nested;
        system.Update(99);
    });
    engine::log::Capture capture;
    SDL_Event down = MouseButton(1, 1, true);
    system.HandleEvent(down);
    system.Update(1);
    EXPECT_EQ(nested, 1);
    EXPECT_DOUBLE_EQ(system.Time(), 1.0);
    EXPECT_EQ(capture.Count("Input: Update was called from an input callback; ignored"), 1u);
}

// With SDL's controller subsystem running, as in the game, a script's gamepads are made from
// its own events: an added event names a pad that no device index holds.
TEST_F(InputFixture, AScriptsGamepadsComeFromTheScriptWhileSdlWatchesRealOnes) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = 42;
    Frame(0, {added});
    EXPECT_EQ(system.FindDevice("Gamepad"), nullptr) << "no pad at index 42 to open";

    system.SetScriptedDevices(true);
    Recorder submit(Action("Submit"));
    Frame(1, {added, PadButton(42, SDL_CONTROLLER_BUTTON_A, true)});
    ASSERT_NE(system.FindDevice("Gamepad"), nullptr);
    EXPECT_EQ(system.FindDevice("Gamepad")->SourceId(), 42);
    EXPECT_EQ(submit.Phases().size(), 2u) << "started and performed";
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 42;
    Frame(2, {removed});
    EXPECT_EQ(system.FindDevice("Gamepad"), nullptr);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace inputtest
