// The on-screen joystick in a fixture scene: what it tells the player for each drag, how its
// background follows and returns, how it fades, and how it copes with fingers that leave,
// a second finger, the window losing focus and being switched off under the finger.
#include <SDL.h>
#include <gmock/gmock.h>

#include <cmath>

#include "JoystickWorld.h"
#include "VornFramework/Signals/SetJoystickModeSignal.h"
#include "support/RowName.h"

namespace joystick_test {
namespace {

using engine::Vec2;

// Compares two vectors axis by axis with a tolerance of 0.001. Pointer positions pass through
// window pixels and back to canvas units in float, so exact equality would be too strict. The
// tolerance is absolute and serves both outputs, which run from -1 to 1, and positions in canvas
// units.
MATCHER_P(Near, expected, "") {
    return std::abs(arg.x - expected.x) < 1e-3f && std::abs(arg.y - expected.y) < 1e-3f;
}

// ---- what a drag yields ----------------------------------------------------------------

struct DragRow {
    const char* name;
    // Positive y points up, as it does for canvas positions.
    Vec2 offset;  // from the background's centre, in canvas units
    // Direction times strength: the length is 0 up to the dead zone's edge, grows evenly from
    // there and stays at 1 from the radius outwards.
    Vec2 output;
};

class JoystickDrag : public JoystickWorld, public ::testing::WithParamInterface<DragRow> {};

// The press lands on the resting background's centre, so snapping to the finger does not shift it
// and the row's offset is the offset measured. The press accounts for the first signal and the
// single move for the second.
TEST_P(JoystickDrag, TheOutputAndTheHandleFollowTheOffset) {
    const DragRow& row = GetParam();
    Load();
    Down(kHome);
    Move(kHome + row.offset);
    auto signals = TakeHeard();
    ASSERT_EQ(signals.size(), 2u);
    EXPECT_EQ(signals[1].what, "move");
    EXPECT_THAT(signals[1].direction, Near(row.output));
    EXPECT_THAT(joystick->HandleOutput(), Near(row.output));
    // The handle stays inside the circle of full deflection.
    EXPECT_THAT(handle->anchoredPosition, Near(row.output * kRadius));
}

// The strength is (distance - 40) / (140 - 40), held between 0 and 1. An offset of 90 gives 50 /
// 100 = 0.5 and one of 115 gives 0.75. The diagonal (-300, 400) is 500 long, so its strength is
// capped at 1 and the direction alone remains: (-0.6, 0.8).
INSTANTIATE_TEST_SUITE_P(
    Offsets, JoystickDrag,
    ::testing::Values(DragRow{"ABarelyMovedFinger", {0, 1}, {0, 0}},
                      DragRow{"WellInsideTheDeadZone", {0, 15}, {0, 0}},
                      DragRow{"AtTheDeadZonesEdge", {-kDeadZone, 0}, {0, 0}},
                      DragRow{"HalfWayOut", {90, 0}, {0.5f, 0}},
                      DragRow{"ThreeQuartersDownwards", {0, -115}, {0, -0.75f}},
                      DragRow{"AtTheRadius", {0, kRadius}, {0, 1}},
                      DragRow{"BeyondTheRadiusOnADiagonal", {-300, 400}, {-0.6f, 0.8f}},
                      DragRow{"FarBeyondTheRadius", {-500, 0}, {-1, 0}}),
    test::RowName());

// Calls the calculation directly, without a scene. A tiny or zero offset cannot be normalised into
// a direction, and a width of 0 leaves no radius to divide by; both must yield exactly zero
// instead of an invalid number.
TEST(JoystickOutput, AnOffsetTooShortToHaveADirectionGivesNone) {
    EXPECT_EQ(VirtualJoystickHandler::OutputFor({0.000005f, 0}, kWidth, 0.2f), Vec2(0, 0));
    EXPECT_EQ(VirtualJoystickHandler::OutputFor({0, 0}, 0, 0.2f), Vec2(0, 0));
}

// ---- the order of the signals ----------------------------------------------------------

class Joystick : public JoystickWorld {};

// The stop is fired even though no move came before it, and it comes ahead of the release. A
// listener thus has a zero direction by the time it hears that the interaction has ended.
TEST_F(Joystick, ATapWithoutMovementPressesStopsAndReleasesOnly) {
    Load();
    Down(kHome);
    Step(0.1);
    Up(kHome);
    auto signals = TakeHeard();
    ASSERT_EQ(signals.size(), 3u);
    EXPECT_EQ(signals[0].what, "interact");
    EXPECT_TRUE(signals[0].isInteract);
    EXPECT_EQ(signals[1].what, "move");
    EXPECT_EQ(signals[1].direction, Vec2(0, 0));
    EXPECT_EQ(signals[2].what, "interact");
    EXPECT_FALSE(signals[2].isInteract);
}

// Moves are signalled when the pointer moves, not once a frame, so a listener has to keep the last
// direction it heard. The output stays at (90 - 40) / 100 = 0.5 until the release resets it
// together with the handle.
TEST_F(Joystick, AFingerHeldStillFiresNothingAndTheLastDirectionStays) {
    Load();
    Down(kHome);
    Move(kHome + Vec2{0, 90});
    TakeHeard();
    Step(0.5);
    EXPECT_TRUE(TakeHeard().empty());
    EXPECT_THAT(joystick->HandleOutput(), Near(Vec2{0, 0.5f}));
    Up(kHome + Vec2{0, 90});
    auto signals = TakeHeard();
    ASSERT_EQ(signals.size(), 2u);
    EXPECT_EQ(signals[0].direction, Vec2(0, 0));
    EXPECT_FALSE(signals[1].isInteract);
    EXPECT_EQ(handle->anchoredPosition, Vec2(0, 0));
    EXPECT_EQ(joystick->HandleOutput(), Vec2(0, 0));
}

// Three units are enough to count as a drag: were the first move swallowed by a drag threshold,
// two signals would arrive instead of three. The second move gives (60 - 40) / 100 = 0.2.
TEST_F(Joystick, TheFirstSmallMoveAlreadySteers) {
    Load();
    Down(kHome);
    Move(kHome + Vec2{0, 3});
    Move(kHome + Vec2{60, 0});
    auto signals = TakeHeard();
    ASSERT_EQ(signals.size(), 3u);
    EXPECT_EQ(signals[1].direction, Vec2(0, 0));  // in the dead zone, but a drag already
    EXPECT_THAT(signals[2].direction, Near(Vec2{0.2f, 0}));
}

// ---- where the background goes, and the fades ----------------------------------------

struct ModeRow {
    const char* name;
    const char* end;
    const char* mode;
    float alphaAtRest;
    float alphaHeld;     // once the fade-in has had its time
    // Basic waits with the way home until the art has faded out. Hidden and AlwaysShow have no
    // fade to wait for, so with BackToStartPosition they return within the release itself.
    bool homeAtRelease;  // the background is back home right after the release
    bool homeAfterFade;  // ... and once the fade-out has had its time
};

class JoystickModes : public JoystickWorld, public ::testing::WithParamInterface<ModeRow> {};

// The touch is 240 units left of home and 840 above it, so a background at home cannot be mistaken
// for one under the finger. The release happens a full radius away from the touch, which also
// shows that dragging does not pull the background along.
TEST_P(JoystickModes, TheArtFadesAndTheBackgroundReturnsAsConfigured) {
    const ModeRow& row = GetParam();
    Load("SnapInInstantly", row.end, row.mode);
    const Vec2 touch{300, 1200};
    EXPECT_FLOAT_EQ(backgroundImage->color.a, row.alphaAtRest);
    EXPECT_FLOAT_EQ(handleImage->color.a, row.alphaAtRest);

    Down(touch);
    EXPECT_THAT(BackgroundCentre(), Near(touch));
    Move(touch + Vec2{kRadius, 0});
    Step(0.6);
    EXPECT_FLOAT_EQ(backgroundImage->color.a, row.alphaHeld);
    EXPECT_FLOAT_EQ(handleImage->color.a, row.alphaHeld);

    Up(touch + Vec2{kRadius, 0});
    // Checked before another frame runs, to tell a return made by the release itself from one made
    // at the end of the fade.
    EXPECT_THAT(BackgroundCentre(), Near(row.homeAtRelease ? kHome : touch));
    Step(0.6);
    EXPECT_THAT(BackgroundCentre(), Near(row.homeAfterFade ? kHome : touch));
    EXPECT_FLOAT_EQ(backgroundImage->color.a, row.alphaAtRest);
    EXPECT_FLOAT_EQ(handleImage->color.a, row.alphaAtRest);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, JoystickModes,
    ::testing::Values(
        ModeRow{"BasicBackToStart", "BackToStartPosition", "Basic", 0, 1, false, true},
        ModeRow{"BasicFromLastPosition", "StartFromLastPosition", "Basic", 0, 1, false, false},
        ModeRow{"HiddenBackToStart", "BackToStartPosition", "Hidden", 0, 0, true, true},
        ModeRow{"HiddenFromLastPosition", "StartFromLastPosition", "Hidden", 0, 0, false, false},
        ModeRow{"AlwaysShowBackToStart", "BackToStartPosition", "AlwaysShow", 1, 1, true, true},
        ModeRow{"AlwaysShowFromLastPosition", "StartFromLastPosition", "AlwaysShow", 1, 1, false,
                false}),
    test::RowName());

TEST_F(Joystick, ASlidingBackgroundGlidesToTheFingerAndIsMeasuredWhereItIs) {
    Load("SlideFromLastLocation", "StartFromLastPosition", "AlwaysShow");
    const Vec2 touch{540, 760};  // 400 above home
    Down(touch);
    EXPECT_THAT(BackgroundCentre(), Near(kHome));
    Step(0.24);
    // Under way: neither at home nor under the finger yet.
    EXPECT_GT(BackgroundCentre().y, kHome.y + 100);
    EXPECT_LT(BackgroundCentre().y, touch.y - 100);
    // The finger moves by a single unit to have the offset measured in mid-slide. Measured from
    // the touch point, where the slide will end, that unit would lie in the dead zone and give
    // zero.
    Move(touch + Vec2{0, 1});
    // The finger is some 200 above the moving background: full deflection upwards.
    EXPECT_THAT(joystick->HandleOutput(), Near(Vec2{0, 1}));
    Step(0.3);
    EXPECT_THAT(BackgroundCentre(), Near(touch));
    // The slide has ended by now, so the offset is just 2 units and falls in the dead zone.
    Move(touch + Vec2{0, 2});
    EXPECT_EQ(joystick->HandleOutput(), Vec2(0, 0));
}

// At the release the fade-in still has time left. The art must end up invisible all the same, and
// the background must still get home once the fade-out is through.
TEST_F(Joystick, AReleaseDuringTheFadeInFadesOutWhileTheFadeInRunsOn) {
    Load();
    Down(kHome + Vec2{100, 300});
    Step(0.2);
    float partway = backgroundImage->color.a;
    EXPECT_GT(partway, 0.f);
    EXPECT_LT(partway, 1.f);
    Up(kHome + Vec2{100, 300});
    Step(0.6);
    EXPECT_FLOAT_EQ(backgroundImage->color.a, 0.f);
    EXPECT_FLOAT_EQ(handleImage->color.a, 0.f);
    EXPECT_THAT(BackgroundCentre(), Near(kHome));
}

// In this mode the end of the fade-out sends the background home. The second press comes 0.2 s
// into that fade, and the 0.6 s after it would be long enough for a leftover fade to finish and
// pull the background from under the finger.
TEST_F(Joystick, ANewPressDuringTheFadeOutKeepsTheBackgroundUnderTheFinger) {
    Load();
    const Vec2 first{300, 1000}, second{800, 700};
    Down(first);
    Step(0.6);
    Up(first);
    Step(0.2);
    Down(second);
    Step(0.6);
    // The fade-out that was under way neither finished nor sent the background home.
    EXPECT_THAT(BackgroundCentre(), Near(second));
    EXPECT_FLOAT_EQ(backgroundImage->color.a, 1.f);
    Up(second);
    Step(0.6);
    EXPECT_THAT(BackgroundCentre(), Near(kHome));
}

TEST_F(Joystick, ANewPressDuringASlideStartsFromWhereTheBackgroundIs) {
    Load("SlideFromLastLocation", "StartFromLastPosition", "AlwaysShow");
    Down({540, 1160});
    Step(0.24);
    Up({540, 1160});
    Vec2 stopped = BackgroundCentre();
    // The second press is level with the stopped background, so its own slide is purely
    // horizontal. A change in height could come from the first slide alone, which was heading up
    // to 1160.
    Down({140, stopped.y});
    Step(0.01);
    // The first slide is over: nothing pulls the background further up.
    EXPECT_NEAR(BackgroundCentre().y, stopped.y, 0.5f);
    Step(0.6);
    EXPECT_THAT(BackgroundCentre(), Near(Vec2(140, stopped.y)));
}

// ---- fingers that leave, a second finger, focus and switching off ----------------------

TEST_F(Joystick, AFingerThatLeavesTheAreaStillSteersAndItsReleaseCounts) {
    Load();
    Down(kHome);
    Move({540, 1850});  // up over the top bar, outside the area
    EXPECT_THAT(joystick->HandleOutput(), Near(Vec2{0, 1}));
    EXPECT_THAT(handle->anchoredPosition, Near(Vec2{0, kRadius}));
    TakeHeard();
    // The area ends at 1920 - 240 = 1680, so this release is outside it too. It still has to reach
    // the joystick that took the press, or the player would go on walking.
    Up({540, 1850});
    auto signals = TakeHeard();
    ASSERT_EQ(signals.size(), 2u);
    EXPECT_EQ(signals[0].direction, Vec2(0, 0));
    EXPECT_FALSE(signals[1].isInteract);
}

// At a height of 1800 the press is above the area's upper edge at 1680.
TEST_F(Joystick, APressOnTheTopBarIsNotTheJoysticks) {
    Load();
    Down({540, 1800});
    Up({540, 1800});
    EXPECT_TRUE(TakeHeard().empty());
}

// SDL gives finger positions as fractions of the window, counted from the top-left, so the canvas
// height is flipped: (900, 1500) becomes about (0.833, 0.219).
SDL_Event Finger(Uint32 type, SDL_FingerID id, Vec2 canvas) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = canvas.x / 1080;
    e.tfinger.y = 1 - canvas.y / 1920;
    return e;
}

TEST_F(Joystick, ASecondFingerNeitherMovesNorReleasesTheJoystick) {
    Load();
    // The event is only queued, unlike the calls behind Down and Move, so a frame has to run
    // before its effect can be checked.
    auto feed = [&](Uint32 type, SDL_FingerID id, Vec2 at) {
        events.QueueSdlEvent(Finger(type, id, at));
        Step(kFrame);
    };
    feed(SDL_FINGERDOWN, 1, kHome);
    feed(SDL_FINGERMOTION, 1, kHome + Vec2{kRadius, 0});
    TakeHeard();
    // The second finger lands inside the area as well, so it is turned away because the first one
    // holds the joystick, not because of where it is.
    feed(SDL_FINGERDOWN, 2, {900, 1500});
    feed(SDL_FINGERMOTION, 2, {100, 1500});
    feed(SDL_FINGERUP, 2, {100, 1500});
    EXPECT_TRUE(TakeHeard().empty());
    EXPECT_THAT(joystick->HandleOutput(), Near(Vec2{1, 0}));
    feed(SDL_FINGERUP, 1, kHome + Vec2{kRadius, 0});
    auto signals = TakeHeard();
    ASSERT_EQ(signals.size(), 2u);
    EXPECT_FALSE(signals[1].isInteract);
}

// A cancelled pointer ends the drag with the same pair as a lifted finger, the zero direction and
// then the end of the interaction, so listeners need no case of their own for it.
TEST_F(Joystick, LosingFocusUnderTheFingerReleases) {
    Load();
    Down(kHome);
    Move(kHome + Vec2{0, -kRadius});
    TakeHeard();
    events.CancelPointer();
    auto signals = TakeHeard();
    ASSERT_EQ(signals.size(), 2u);
    EXPECT_EQ(signals[0].direction, Vec2(0, 0));
    EXPECT_FALSE(signals[1].isInteract);
}

TEST_F(Joystick, SwitchedOffUnderTheFingerItReleasesAndLeavesNoTweens) {
    Load();
    auto& tweens = engine::tween::TweenManager::Of(runtime);
    Down({300, 1000});
    Move({300 + kRadius, 1000});
    TakeHeard();
    // The fade-in has just begun. Switching off must do at once what a release in this mode
    // spreads over the fade-out: no frame runs before the checks that the tweens are gone and the
    // background is home.
    controller->DisableJoystick();
    auto signals = TakeHeard();
    ASSERT_EQ(signals.size(), 2u);
    EXPECT_EQ(signals[0].direction, Vec2(0, 0));
    EXPECT_FALSE(signals[1].isInteract);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_THAT(BackgroundCentre(), Near(kHome));
    // The finger lifting later is nobody's business; switched on again, it works as before.
    Up({300 + kRadius, 1000});
    EXPECT_TRUE(TakeHeard().empty());
    controller->EnableJoystick();
    EXPECT_FLOAT_EQ(backgroundImage->color.a, 0.f);
    Down(kHome);
    Step(0.6);
    EXPECT_FLOAT_EQ(backgroundImage->color.a, 1.f);
    Move(kHome + Vec2{0, kRadius});
    EXPECT_THAT(joystick->HandleOutput(), Near(Vec2{0, 1}));
}

TEST_F(Joystick, ItAnnouncesItsModeAndFollowsModesAnnouncedLater) {
    Load();
    EXPECT_EQ(bus->SubscriberCount<VornFramework::Signals::SetJoystickModeSignal>(), 1u);
    // The signal carries a pointer to this object, so it has to outlive the signal's use; here it
    // lasts to the end of the test body, past the canvas's destruction.
    VornFramework::Gameplay::JoystickBehaviur shown;
    shown.joystickMode = JoystickMode::AlwaysShow;
    bus->Fire(VornFramework::Signals::SetJoystickModeSignal(&shown));
    EXPECT_FLOAT_EQ(backgroundImage->color.a, 1.f);
    EXPECT_FLOAT_EQ(handleImage->color.a, 1.f);
    // Only the alpha changes.
    EXPECT_FLOAT_EQ(backgroundImage->color.r, 1.f);
    // The bus belongs to the scope above the scene and outlives the canvas. A subscription left
    // behind would have it call into a destroyed object.
    scene->Find("Canvas")->Destroy();
    Step(kFrame);
    EXPECT_EQ(bus->SubscriberCount<VornFramework::Signals::SetJoystickModeSignal>(), 0u);
}

// The fixture's images name no sprites of their own, so these names can only have come through
// joystickArtData.
TEST_F(Joystick, ItWearsTheArtOfItsArtData) {
    Load();
    ASSERT_NE(backgroundImage->sprite, nullptr);
    ASSERT_NE(handleImage->sprite, nullptr);
    EXPECT_EQ(backgroundImage->sprite->name(), "Art/JoystickBackground");
    EXPECT_EQ(handleImage->sprite->name(), "Art/JoystickHandle");
}

// ---- on a smaller screen ----------------------------------------------------------------

class JoystickOnAHalfSizeWindow : public JoystickWorld {
protected:
    JoystickOnAHalfSizeWindow() : JoystickWorld(540, 960) {}
};

// Here 90 canvas units are 45 window pixels. Were the offset taken in pixels, the output would be
// (45 - 40) / 100 = 0.05 instead of 0.5.
TEST_F(JoystickOnAHalfSizeWindow, FullDeflectionTakesTheSameShareOfTheScreen) {
    Load();
    Down(kHome);
    Move(kHome + Vec2{0, 90});
    EXPECT_THAT(joystick->HandleOutput(), Near(Vec2{0, 0.5f}));
    Move(kHome + Vec2{0, kRadius});
    EXPECT_THAT(joystick->HandleOutput(), Near(Vec2{0, 1}));
}

}  // namespace
}  // namespace joystick_test
