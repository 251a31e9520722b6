// How actions turn control input into phases, values and times.
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "engine/input/InputControl.h"
#include "support/RowName.h"

namespace inputtest {
namespace {

constexpr float kDiagonal = 0.70710677f;

struct KeysCase {
    const char* name;
    std::vector<SDL_Scancode> keys;
    Vec2 expected;
};

class WasdComposite : public InputFixture, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(WasdComposite, GivesTheVector) {
    const KeysCase& row = GetParam();
    InputAction& navigate = Action("Navigate");
    for (SDL_Scancode k : row.keys) system.HandleEvent(Key(k, true));
    system.Update(0.5);
    Vec2 v = navigate.ReadValue<Vec2>();
    EXPECT_NEAR(v.x, row.expected.x, 1e-5f);
    EXPECT_NEAR(v.y, row.expected.y, 1e-5f);
    bool moving = row.expected.SqrLength() > 0;
    EXPECT_EQ(navigate.Phase(), moving ? InputActionPhase::Performed : InputActionPhase::Waiting);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WasdComposite,
    ::testing::Values(
        KeysCase{"W", {SDL_SCANCODE_W}, {0, 1}}, KeysCase{"S", {SDL_SCANCODE_S}, {0, -1}},
        KeysCase{"A", {SDL_SCANCODE_A}, {-1, 0}}, KeysCase{"D", {SDL_SCANCODE_D}, {1, 0}},
        KeysCase{"WD", {SDL_SCANCODE_W, SDL_SCANCODE_D}, {kDiagonal, kDiagonal}},
        KeysCase{"SA", {SDL_SCANCODE_S, SDL_SCANCODE_A}, {-kDiagonal, -kDiagonal}},
        KeysCase{"AD_cancel", {SDL_SCANCODE_A, SDL_SCANCODE_D}, {0, 0}},
        KeysCase{"WS_cancel", {SDL_SCANCODE_W, SDL_SCANCODE_S}, {0, 0}},
        KeysCase{"WAD", {SDL_SCANCODE_W, SDL_SCANCODE_A, SDL_SCANCODE_D}, {0, 1}},
        KeysCase{"W_and_up_arrow", {SDL_SCANCODE_W, SDL_SCANCODE_UP}, {0, 1}},
        KeysCase{"arrows", {SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN}, {-kDiagonal, -kDiagonal}},
        KeysCase{"unbound_key", {SDL_SCANCODE_Q}, {0, 0}}),
    ::test::RowName{});

TEST_F(InputFixture, ValueActionStartsPerformsAndCancelsWithTimes) {
    InputAction& navigate = Action("Navigate");
    Recorder r(navigate);
    Frame(1.0, {Key(SDL_SCANCODE_W, true)});
    Frame(1.5, {Key(SDL_SCANCODE_D, true)});
    Frame(1.6, {Key(SDL_SCANCODE_W, true, /*repeat=*/true)});  // repeats change nothing
    Frame(2.0, {Key(SDL_SCANCODE_W, false)});
    Frame(2.5, {Key(SDL_SCANCODE_D, false)});

    using P = InputActionPhase;
    ASSERT_EQ(r.Phases(),
              (std::vector<P>{P::Started, P::Performed, P::Performed, P::Performed, P::Canceled}));
    const double times[] = {1.0, 1.0, 1.5, 2.0, 2.5};
    const Vec2 values[] = {{0, 1}, {0, 1}, {kDiagonal, kDiagonal}, {1, 0}, {0, 0}};
    for (size_t i = 0; i < r.calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(r.calls[i].time, times[i]);
        EXPECT_DOUBLE_EQ(r.calls[i].startTime, 1.0);
        EXPECT_NEAR(r.calls[i].ReadValue<Vec2>().x, values[i].x, 1e-5f);
        EXPECT_NEAR(r.calls[i].ReadValue<Vec2>().y, values[i].y, 1e-5f);
        EXPECT_EQ(r.calls[i].action, &navigate);
    }
    EXPECT_EQ(r.calls[0].controlPath, "/Keyboard/w");
    EXPECT_EQ(r.calls[3].controlPath, "/Keyboard/d");
    EXPECT_DOUBLE_EQ(r.calls[4].Duration(), 1.5);
    EXPECT_EQ(navigate.Phase(), InputActionPhase::Waiting);
}

TEST_F(InputFixture, StrongestDeviceDrivesAValueAction) {
    InputAction& navigate = Action("Navigate");
    Recorder r(navigate);
    // A gamepad stick halfway left (digital composite: a full left) while D is held.
    Frame(0.1, {Key(SDL_SCANCODE_D, true)});
    Frame(0.2, {PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, -20000)});
    // Equal magnitudes: the one already driving keeps the action.
    EXPECT_EQ(navigate.ReadValue<Vec2>(), Vec2(1, 0));
    // The keyboard lets go: the gamepad takes over without a cancel.
    Frame(0.3, {Key(SDL_SCANCODE_D, false)});
    EXPECT_EQ(navigate.ReadValue<Vec2>(), Vec2(-1, 0));
    EXPECT_EQ(navigate.ActiveControl()->FullPath(), "/Gamepad/leftStick/left");
    Frame(0.4, {PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 0)});
    using P = InputActionPhase;
    EXPECT_EQ(r.Phases(), (std::vector<P>{P::Started, P::Performed, P::Performed, P::Canceled}));
}

TEST_F(InputFixture, ButtonActionPerformsOncePerPress) {
    InputAction& submit = Action("Submit");
    Recorder r(submit);
    Frame(3.0, {Key(SDL_SCANCODE_RETURN, true)});
    EXPECT_TRUE(submit.IsPressed());
    Frame(3.25, {Key(SDL_SCANCODE_KP_ENTER, true)});  // a second Submit key adds nothing
    Frame(3.5, {Key(SDL_SCANCODE_RETURN, false)});
    Frame(3.75, {Key(SDL_SCANCODE_KP_ENTER, false)});
    using P = InputActionPhase;
    ASSERT_EQ(r.Phases(), (std::vector<P>{P::Started, P::Performed, P::Canceled}));
    EXPECT_DOUBLE_EQ(r.calls[0].time, 3.0);
    EXPECT_EQ(r.calls[1].ReadValue<float>(), 1.0f);
    EXPECT_DOUBLE_EQ(r.calls[2].time, 3.75);
    EXPECT_DOUBLE_EQ(r.calls[2].startTime, 3.0);
    EXPECT_FALSE(r.calls[2].ReadValueAsButton());
}

TEST_F(InputFixture, ButtonActionOnAnAnalogTrigger) {
    // A Button action of our own on a trigger: started at the first touch of it,
    // performed at the press point, canceled at rest.
    auto trigger = InputActionAsset::FromJson(R"({"maps":[{"name":"M",
        "actions":[{"name":"Fire","type":"Button"}],
        "bindings":[{"path":"<Gamepad>/rightTrigger","action":"Fire"}]}]})",
                                              "inline");
    system.AddAsset(*trigger);
    trigger->Enable();
    InputAction& fire = *trigger->FindAction("Fire");
    Recorder r(fire);
    Frame(0, {PadAxis(2, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 6000)});
    EXPECT_EQ(fire.Phase(), InputActionPhase::Started);
    Frame(1, {PadAxis(2, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000)});
    Frame(2, {PadAxis(2, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0)});
    using P = InputActionPhase;
    EXPECT_EQ(r.Phases(), (std::vector<P>{P::Started, P::Performed, P::Canceled}));
    EXPECT_NEAR(r.calls[1].ReadValue<float>(), 30000 / 32767.0f, 1e-5f);
}

TEST_F(InputFixture, MousePressStandsInForThePrimaryTouch) {
    InputAction& contact = Action("PrimaryContact");
    InputAction& position = Action("PrimaryPosition");
    std::vector<std::pair<Vec2, double>> starts, ends;
    // What the game's touch handlers do: read the position when the contact starts or ends.
    contact.started.Subscribe([&](const CallbackContext& c) {
        starts.emplace_back(position.ReadValue<Vec2>(), c.startTime);
    });
    contact.canceled.Subscribe(
        [&](const CallbackContext& c) { ends.emplace_back(position.ReadValue<Vec2>(), c.time); });
    Recorder r(contact);

    Frame(0.25, {MouseMove(100, 200)});
    EXPECT_TRUE(starts.empty());
    Frame(0.5, {MouseButton(120, 300, true)});
    Frame(0.75, {MouseMove(130, 310)});
    Frame(1.0, {MouseButton(140, 320, false)});

    // Window pixels are top-left and y down; our screen space is y up from the bottom.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].first, Vec2(120, 960 - 300));
    EXPECT_DOUBLE_EQ(starts[0].second, 0.5);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].first, Vec2(140, 960 - 320));
    EXPECT_DOUBLE_EQ(ends[0].second, 1.0);
    // The press interaction reports both press and release.
    using P = InputActionPhase;
    EXPECT_EQ(r.Phases(), (std::vector<P>{P::Started, P::Performed, P::Performed, P::Canceled}));
    EXPECT_EQ(r.calls[0].controlPath, "/Mouse/leftButton");
    // The position stays readable after the contact.
    EXPECT_EQ(position.ReadValue<Vec2>(), Vec2(140, 640));
}

TEST_F(InputFixture, OtherMouseButtonsAndScroll) {
    Recorder right(Action("RightClick"));
    Recorder middle(Action("MiddleClick"));
    Recorder scroll(Action("ScrollWheel"));
    Recorder contact(Action("PrimaryContact"));
    Frame(0, {MouseButton(5, 5, true, SDL_BUTTON_RIGHT), MouseButton(5, 5, true, SDL_BUTTON_MIDDLE),
              Wheel(0, 1), Wheel(0, 2)});
    Frame(1, {MouseButton(5, 5, false, SDL_BUTTON_RIGHT)});
    ASSERT_EQ(right.calls.size(), 2u);  // pass-through: press and release, both performed
    EXPECT_EQ(right.calls[0].ReadValue<float>(), 1.0f);
    EXPECT_EQ(right.calls[1].ReadValue<float>(), 0.0f);
    EXPECT_EQ(middle.calls.size(), 1u);
    EXPECT_TRUE(contact.calls.empty());
    // Scrolling adds up within a frame and goes back to zero with the next.
    ASSERT_EQ(scroll.calls.size(), 3u);
    EXPECT_EQ(scroll.calls[1].ReadValue<Vec2>(), Vec2(0, 3));
    EXPECT_EQ(scroll.calls[2].ReadValue<Vec2>(), Vec2(0, 0));
    EXPECT_DOUBLE_EQ(scroll.calls[2].time, 1.0);
}

TEST_F(InputFixture, InitialStateCheckSeesKeysHeldBeforeEnabling) {
    asset->Disable();
    Frame(0, {Key(SDL_SCANCODE_A, true), Key(SDL_SCANCODE_RETURN, true)});
    InputAction& navigate = Action("Navigate");
    InputAction& submit = Action("Submit");
    Recorder n(navigate), s(submit);
    navigate.Enable();
    submit.Enable();
    EXPECT_TRUE(n.calls.empty());  // not before the next update
    Frame(4.0);
    using P = InputActionPhase;
    ASSERT_EQ(n.Phases(), (std::vector<P>{P::Started, P::Performed}));
    EXPECT_EQ(n.calls[1].ReadValue<Vec2>(), Vec2(-1, 0));
    EXPECT_DOUBLE_EQ(n.calls[0].startTime, 4.0);
    // Submit has no initial state check: a key already down waits for a fresh press.
    EXPECT_TRUE(s.calls.empty());
}

TEST_F(InputFixture, DisablingCancelsAnActionUnderWay) {
    InputAction& navigate = Action("Navigate");
    Recorder r(navigate);
    Frame(1.0, {Key(SDL_SCANCODE_W, true)});
    navigate.Disable();
    using P = InputActionPhase;
    ASSERT_EQ(r.Phases(), (std::vector<P>{P::Started, P::Performed, P::Canceled}));
    EXPECT_DOUBLE_EQ(r.calls[2].time, 1.0);
    EXPECT_EQ(navigate.Phase(), InputActionPhase::Disabled);
    EXPECT_EQ(navigate.ReadValue<Vec2>(), Vec2(0, 0));
    // Disabled: no input reaches it, and disabling again says nothing.
    Frame(2.0, {Key(SDL_SCANCODE_W, false), Key(SDL_SCANCODE_S, true)});
    navigate.Disable();
    EXPECT_EQ(r.calls.size(), 3u);
    // Enabled again, the initial state check picks up the held key.
    navigate.Enable();
    Frame(3.0);
    EXPECT_EQ(navigate.ReadValue<Vec2>(), Vec2(0, -1));
    EXPECT_FALSE(asset->FindActionMap("BaseInput")->Actions().empty());
    EXPECT_TRUE(asset->IsEnabled());
    asset->Disable();
    EXPECT_FALSE(asset->IsEnabled());
}

TEST_F(InputFixture, BindingMaskLimitsActionsToOneScheme) {
    InputAction& navigate = Action("Navigate");
    Recorder r(navigate);
    Frame(0, {Key(SDL_SCANCODE_W, true)});
    const InputControlScheme& gamepad = *asset->FindControlScheme("Gamepad");
    // Switching to the gamepad scheme drops the keyboard: the held key's action ends.
    asset->SetBindingMask(InputBinding::MaskByGroup(gamepad.BindingGroup()));
    using P = InputActionPhase;
    EXPECT_EQ(r.Phases(), (std::vector<P>{P::Started, P::Performed, P::Canceled}));
    Frame(1, {Key(SDL_SCANCODE_D, true)});
    EXPECT_EQ(r.calls.size(), 3u);
    Frame(2, {PadButton(4, SDL_CONTROLLER_BUTTON_DPAD_UP, true)});
    EXPECT_EQ(navigate.ReadValue<Vec2>(), Vec2(0, 1));
    EXPECT_EQ(navigate.ActiveControl()->FullPath(), "/Gamepad/dpad");
    // The touch scheme: the mouse's left button still counts for PrimaryContact (its
    // groups name Touch too), but not for Click, and there is no touchscreen yet.
    asset->SetBindingMask(InputBinding::MaskByGroup("Touch"));
    EXPECT_EQ(Action("PrimaryContact").Controls().size(), 1u);
    EXPECT_TRUE(Action("Click").Controls().empty());
    asset->SetBindingMask(std::nullopt);
    EXPECT_EQ(Action("Click").Controls().size(), 1u);
}

TEST_F(InputFixture, DeviceFilterOnAMap) {
    InputActionMap& map = *asset->FindActionMap("BaseInput");
    InputDevice* keyboard = system.FindDevice("Keyboard");
    map.SetDevices(std::vector<InputDevice*>{keyboard});
    EXPECT_TRUE(Action("Click").Controls().empty());
    Frame(0, {Key(SDL_SCANCODE_S, true)});
    EXPECT_EQ(Action("Navigate").ReadValue<Vec2>(), Vec2(0, -1));
    map.SetDevices(std::nullopt);
    EXPECT_EQ(Action("Click").Controls().size(), 1u);
}

TEST_F(InputFixture, CallbacksMayDisableOrDestroyWhatRaisedThem) {
    InputAction& contact = Action("PrimaryContact");
    // Disabling from the started callback: the pending performed is dropped, the cancel
    // comes from the disable.
    std::vector<InputActionPhase> phases;
    contact.started.Subscribe([&](const CallbackContext& c) {
        phases.push_back(c.phase);
        contact.Disable();
    });
    contact.performed.Subscribe([&](const CallbackContext& c) { phases.push_back(c.phase); });
    contact.canceled.Subscribe([&](const CallbackContext& c) { phases.push_back(c.phase); });
    Frame(0, {MouseButton(1, 1, true)});
    using P = InputActionPhase;
    EXPECT_EQ(phases, (std::vector<P>{P::Started, P::Canceled}));

    // Destroying the whole asset from a callback: the rest of the update goes on safely.
    Action("Click").performed.Subscribe([&](const CallbackContext&) { asset.reset(); });
    Frame(1, {MouseButton(1, 1, false), MouseButton(1, 1, true), Key(SDL_SCANCODE_W, true)});
    EXPECT_EQ(asset, nullptr);
    Frame(2, {MouseButton(1, 1, false)});
}

TEST_F(InputFixture, AnAssetOutsideTheSystemHearsNothing) {
    InputAction& click = Action("Click");
    Recorder r(click);
    system.RemoveAsset(*asset);
    EXPECT_EQ(asset->System(), nullptr);
    Frame(0, {MouseButton(1, 1, true)});
    EXPECT_TRUE(r.calls.empty());
    system.AddAsset(*asset);
    Frame(1, {MouseButton(1, 1, false)});
    EXPECT_EQ(r.calls.size(), 1u);
}

}  // namespace
}  // namespace inputtest
