// The gameplay session in the shipped scene: play begins on the first frame, a fallen wall
// stops the game under the lost screen whose button asks for the lobby once, the pause menu
// stops and restarts game time, and the driver's end leaves the current state as it was.
#include <filesystem>

#include "SessionWorld.h"
#include "VornFramework/Data/TemplateManager.h"
#include "VornFramework/Managers/Gameplay/GameplayCameraManager.h"
#include "VornFramework/Managers/Gameplay/ReroruVararivScreenShakeModule.h"
#include "engine/anim/VirtualCamera.h"
#include "engine/render/Renderer.h"
#include "game/support/Screenshot.h"

namespace session_test {
namespace {

constexpr const char* kContinue = "Hud/PauseView/SafeArea/Card/ContinueButton";
constexpr const char* kExit = "Hud/PauseView/SafeArea/Card/ExitButton";
constexpr const char* kRestart = "Hud/LostView/SafeArea/Card/RestartButton";

class Session : public SessionWorld {};

TEST_F(Session, TheFirstFrameStartsPlayWithTheGameScreenAndTheJoystickAndAsksForNothing) {
    LoadDemo(false);
    // Before its first frame the scene shows neither the screen nor the joystick.
    EXPECT_EQ(views->visibleView(), nullptr);
    EXPECT_FALSE(JoystickActive());
    EXPECT_EQ(driver->StateManager(), nullptr);

    Step(kFrame);
    EXPECT_EQ(SessionStates(), Strings{"Playing"});
    EXPECT_TRUE(lostScreenWhenLobbyAsked.empty());
    EXPECT_EQ(views->visibleView(), game);
    EXPECT_TRUE(JoystickActive());
    EXPECT_FLOAT_EQ(runtime.timeScale(), 1);
    ASSERT_NE(Playing(), nullptr);
    EXPECT_NE(Playing()->ScreenShakeModule(), nullptr);
    EXPECT_FALSE(Playing()->IsPaused);
    // The scene's scope holds the driver and the template variants beside the other services.
    engine::di::Container& scope = *loader->ScopeOf(*scene);
    EXPECT_EQ(scope.TryResolve<GameplayManager>(), driver);
    EXPECT_EQ(scope.TryResolve<VornFramework::Data::TemplateManager>(),
              assets.Get<VornFramework::Data::TemplateManager>("Data/TemplateManager"));
}

TEST_F(Session, AFallenWallStopsTheGameUnderTheLostScreenWhoseButtonAsksForTheLobbyOnce) {
    LoadDemo();
    Step(1.0);
    WallFalls();
    EXPECT_EQ(SessionStates(), (Strings{"Playing", "Lose"}));
    EXPECT_FLOAT_EQ(runtime.timeScale(), 0);
    EXPECT_TRUE(PopupShown(lost));
    // The lost screen lies over the game screen, which stays.
    EXPECT_EQ(views->visibleView(), game);
    double stoppedAt = Now();
    Step(1.0);
    EXPECT_EQ(lost->state(), UIView::State::Shown) << "its animation runs on unscaled time";
    EXPECT_EQ(Now(), stoppedAt);
    EXPECT_EQ(SessionStates(), (Strings{"Playing", "Lose"})) << "the loss is handled once";

    Press(kRestart);
    EXPECT_EQ(SessionStates(), (Strings{"Playing", "Lose", "Exit"}));
    ASSERT_EQ(lostScreenWhenLobbyAsked.size(), 1u);
    EXPECT_EQ(lostScreenWhenLobbyAsked[0], UIView::State::Hiding);
    // Leaving the screen unbound its button.
    Press(kRestart);
    Step(1.0);
    EXPECT_EQ(lostScreenWhenLobbyAsked.size(), 1u);
    EXPECT_EQ(SessionStates(), (Strings{"Playing", "Lose", "Exit"}));
}

TEST_F(Session, EnteringRestartEndsInPlayingWithPlayOnAgain) {
    LoadDemo();
    auto* machine = driver->StateManager();
    auto* entered = machine->SwitchState(ReroruVararivStateType::Restart);
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->GetStateType(), ReroruVararivStateType::Playing);
    EXPECT_EQ(machine->CurrentState()->GetStateType(), ReroruVararivStateType::Playing);
    // The nested switch is heard twice; Restart itself never.
    EXPECT_EQ(SessionStates(), (Strings{"Playing", "Playing", "Playing"}));
    WallFalls();
    EXPECT_EQ(SessionStates().back(), "Lose");
}

TEST_F(Session, TheDriverGoingAwayLeavesItsCurrentStateWithoutItsExit) {
    LoadDemo();
    auto* shot = Get<VornFramework::Managers::Gameplay::GameplayCameraManager>("GameplayCamera")
                     ->VirtualCamera();
    Playing()->ScreenShakeModule()->ShakeScreen();
    Step(0.1);
    float gain = shot->noise.amplitudeGain;
    ASSERT_GT(gain, 0.1f);

    driver->gameObject().Destroy();
    Step(kFrame);
    // The defending state's exit would have stopped the shake and zeroed the gains.
    EXPECT_GT(shot->noise.amplitudeGain, 0);
    EXPECT_LT(shot->noise.amplitudeGain, gain);
    // No machine ticks any more: a fallen wall no longer ends the session.
    WallFalls();
    Step(0.5);
    EXPECT_EQ(SessionStates(), Strings{"Playing"});
    EXPECT_FLOAT_EQ(runtime.timeScale(), 1);

    // The scene itself goes in the same way.
    runtime.UnloadScene(*scene);
    Step(kFrame);
}

TEST_F(Session, ThePauseButtonStopsTheGameAndContinueRunsItAgainAndClosesTheMenu) {
    LoadDemo();
    Press(kPauseButton);
    EXPECT_FLOAT_EQ(runtime.timeScale(), 0);
    EXPECT_TRUE(Playing()->IsPaused);
    EXPECT_TRUE(PopupShown(pause));
    // A second press binds the menu's buttons again in place of the first binding.
    Press(kPauseButton);
    EXPECT_FLOAT_EQ(runtime.timeScale(), 0);
    EXPECT_EQ(Get<engine::ui::Button>(kContinue)->onClick.listenerCount(), 1u);
    Step(1.0);
    EXPECT_EQ(pause->state(), UIView::State::Shown);

    Press(kContinue);
    EXPECT_FLOAT_EQ(runtime.timeScale(), 1);
    EXPECT_FALSE(Playing()->IsPaused);
    Step(1.0);
    EXPECT_EQ(pause->state(), UIView::State::Hidden);
    EXPECT_EQ(SessionStates(), Strings{"Playing"});
}

TEST_F(Session, ThePauseMenusExitQuitsWhereTheGameCannotGoToTheBackground) {
    LoadDemo();
    Press(kPauseButton);
    ASSERT_FALSE(runtime.quitRequested());
    Press(kExit);
    EXPECT_TRUE(runtime.quitRequested());
    EXPECT_EQ(SessionStates(), Strings{"Playing"});
}

// Once the wall has fallen the game screen still lies under the lost screen; nothing it or
// the pause menu offers may start the world again.
TEST_F(Session, AfterTheLossNeitherThePauseButtonNorContinueRunsTheGameAgain) {
    LoadDemo();
    ReroruVararivPlayingState* playing = Playing();
    ASSERT_NE(playing, nullptr);
    WallFalls();
    Step(1.0);
    Press(kPauseButton);
    Step(1.0);
    EXPECT_FALSE(PopupShown(pause));
    EXPECT_FLOAT_EQ(runtime.timeScale(), 0);

    // Even a continue that was bound while play was on.
    playing->HidePauseMenu();
    playing->OnBackPressed();
    EXPECT_FLOAT_EQ(runtime.timeScale(), 0);
    EXPECT_TRUE(PopupShown(lost));
    EXPECT_EQ(SessionStates(), (Strings{"Playing", "Lose"}));
}

}  // namespace
}  // namespace session_test

namespace session_test {
namespace {

constexpr int kHeight = 960;

class DrawnSession : public SessionWorld {
protected:
    DrawnSession() : SessionWorld(engine::host::Systems::Renderer) {}
};

TEST_F(DrawnSession, TheLostScreenDimsTheStandingGameBehindItsCard) {
    engine::render::Renderer& renderer = host.renderer();
    LoadDemo();
    Step(4.0);
    renderer.DrawFrame(runtime);
    engine::Color before = renderer.ReadPixel(20, kHeight / 2);
    WallFalls();
    Step(1.0);
    auto folder = game_test::SaveScreenshot(renderer, runtime, "lost-screen");
    // Beside the card the game shows through, darker.
    engine::Color dimmed = renderer.ReadPixel(20, kHeight / 2);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 0.8f * (before.r + before.g + before.b));
    EXPECT_GT(dimmed.r + dimmed.g + dimmed.b, 0.05f);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace session_test
