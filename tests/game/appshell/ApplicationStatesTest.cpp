// The application's states once the game runs: the open requests, the lobby's one second,
// a request for the state already current, and the project scope's registrations.
#include <gtest/gtest.h>

#include "Core/Managers/GameState/IPersistentService.h"
#include "Core/Managers/GameState/Migrations/IMigration.h"
#include "Core/Managers/GameState/Migrations/TestMigrationTo1.h"
#include "Core/Managers/IRequireSetup.h"
#include "Core/Managers/IRequireValidation.h"
#include "Core/Managers/PlaytimeManager.h"
#include "Core/Managers/StatisticsManager.h"
#include "Core/Managers/TimedResetManager.h"
#include "Core/Signals/DailyResetSignal.h"
#include "ShellWorld.h"
#include "VornFramework/Signals/OpenGameplaySignal.h"
#include "VornFramework/Signals/OpenLobbySignal.h"
#include "VornFramework/Signals/OpenWelcomeScreenSignal.h"
#include "VornFramework/StateMachine/ApplicationLobbyState.h"
#include "engine/di/SignalBus.h"

namespace shelltest {
namespace {

using namespace VornFramework::Signals;
using VornFramework::StateMachine::ApplicationStateType;
using Strings = std::vector<std::string>;

// Brings the shell half a second past launch, into Gameplay, before each test body. SetUp then
// clears the captured log, so LineIndex and Count see what the test itself causes. States() and
// ScenesLoaded() read the run summary, which is not cleared, so their lists still begin with the
// launch.
struct RunningShell : ShellWorld {
    void SetUp() override {
        Boot(ShippedStartScene());
        RunFor(0.5);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs from a
        // state other than Gameplay.
        ASSERT_EQ(States(), (Strings{"InitialLaunch", "Gameplay"}));
        capture.Clear();
    }
    engine::di::SignalBus& Bus() { return ProjectScope().Resolve<engine::di::SignalBus>(); }
    /// Fires from inside a frame's every-frame phase, as the game's senders do.
    template <class S>
    void FireInFrame() {
        // InFrame steps the runtime by one kFrame, so the signal has been fired and one frame has
        // passed when this returns.
        InFrame([this] { Bus().Fire(S{}); });
    }
};

TEST_F(RunningShell, OpenGameplayWhileInGameplaySwitchesNothingButStillAsksForTheScene) {
    FireInFrame<OpenGameplaySignal>();
    EXPECT_EQ(LineIndex("Entered gameplay state"), -1);
    EXPECT_EQ(LineIndex("State changed: Gameplay"), -1);
    // The scene request is still made although no state is entered; this line is its visible
    // answer.
    EXPECT_GE(LineIndex("Scene Gameplay-Demo already loaded"), 0);
    EXPECT_EQ(States(), (Strings{"InitialLaunch", "Gameplay"}));
}

TEST_F(RunningShell, ThePausedLobbyWaitsForTimeThenOpensTheGameplayAboutOneSecondLater) {
    // Time stops before the signal is fired, so the frame that enters the lobby cannot take
    // anything off its counter.
    runtime.SetTimeScale(0);
    FireInFrame<OpenLobbySignal>();
    EXPECT_GE(LineIndex("Entered lobby state"), 0);
    EXPECT_GE(LineIndex("State changed: Lobby"), 0);
    // The cast gives null if the machine is in some other state, and the assertion below ends the
    // test before the pointer is used.
    auto* lobby = dynamic_cast<VornFramework::StateMachine::ApplicationLobbyState*>(
        App().ApplicationStateMachine()->CurrentState());
    ASSERT_NE(lobby, nullptr);
    EXPECT_FLOAT_EQ(lobby->Counter(), 1.0f) << "no game time passes while paused";

    // The gameplay scene goes at the end of a frame, the lobby loads in the next and time runs.
    RunFor(2 * kFrame);
    // The test never sets the scale back itself, so the 1.0 comes from the shell's own move to the
    // lobby.
    EXPECT_EQ(runtime.timeScale(), 1.0f);
    EXPECT_EQ(ScenesLoaded(), (Strings{"Gameplay-Demo", "Lobby"}));
    // At most 2/60 + 0.9 = 0.93 s of game time has passed here, short of the counter's 1.0. The
    // next 0.2 s brings it to about 1.13 s at most, past the switch.
    RunFor(0.9);
    EXPECT_EQ(States().back(), "Lobby");
    RunFor(0.2);
    EXPECT_EQ(States(), (Strings{"InitialLaunch", "Gameplay", "Lobby", "Gameplay"}));
    // The state changes first and the scene follows a few frames later, hence the extra steps
    // before the scene list is read.
    RunFor(3 * kFrame);
    EXPECT_EQ(ScenesLoaded(), (Strings{"Gameplay-Demo", "Lobby", "Gameplay-Demo"}));
    // SetUp cleared the launch's own entry line, so the one counted here belongs to the lobby.
    EXPECT_EQ(capture.Count("Entered gameplay state"), 1u) << "the lobby opened it once";
}

TEST_F(RunningShell, OpenWelcomeScreenShowsTheWelcomeSceneAndLeavesTimeAlone) {
    runtime.SetTimeScale(0);
    FireInFrame<OpenWelcomeScreenSignal>();
    // Scenes change although the time scale is 0: loading goes by frames, not by game time. Unlike
    // the lobby, this state leaves the scale at 0.
    RunFor(2 * kFrame);
    EXPECT_GE(LineIndex("Entered welcome state"), 0);
    EXPECT_EQ(App().currentState, "WelcomeScreen");
    EXPECT_EQ(ScenesLoaded().back(), "WelcomeScreen");
    EXPECT_EQ(runtime.timeScale(), 0.0f);
}

TEST_F(RunningShell, EnteringTheInitialLaunchAfterStartUpOpensTheGameplayAtOnce) {
    // No frame is stepped after this call, so the checks below hold only if InitialLaunch passes
    // on to Gameplay before SwitchState returns.
    App().ApplicationStateMachine()->SwitchState(ApplicationStateType::InitialLaunch);
    int entered = LineIndex("Entered initial launch state");
    ASSERT_GE(entered, 0);
    // Searching from the launch line's index proves the order: the gameplay line has to come after
    // it.
    EXPECT_GE(LineIndex("Entered gameplay state", entered), 0);
    EXPECT_EQ(App().ApplicationStateMachine()->CurrentState()->GetStateType(),
              ApplicationStateType::Gameplay);
    EXPECT_EQ(App().currentState, "Gameplay");
}

TEST_F(RunningShell, TheProjectScopeHoldsTheServicesInTheirOrder) {
    auto& scope = ProjectScope();
    auto setups = scope.ResolveAll<Core::Managers::IRequireSetup>();
    // The sizes are asserted before indexing, since reading past the end of a vector is undefined.
    ASSERT_EQ(setups.size(), 2u);
    EXPECT_NE(dynamic_cast<Core::Managers::StatisticsManager*>(setups[0]), nullptr);
    EXPECT_NE(dynamic_cast<Core::Managers::TimedResetManager*>(setups[1]), nullptr);
    // An interface with nothing bound to it gives an empty list here, not an error.
    EXPECT_TRUE(scope.ResolveAll<Core::Managers::IRequireValidation>().empty());

    auto persistent = scope.ResolveAll<Core::Managers::GameState::IPersistentService>();
    ASSERT_EQ(persistent.size(), 1u);
    EXPECT_NE(dynamic_cast<Core::Managers::PlaytimeManager*>(persistent[0]), nullptr);
    auto migrations = scope.ResolveAll<Core::Managers::GameState::Migrations::IMigration>();
    ASSERT_EQ(migrations.size(), 1u);
    EXPECT_NE(dynamic_cast<Core::Managers::GameState::Migrations::TestMigrationTo1*>(migrations[0]),
              nullptr);

    auto first = scope.Create<VornFramework::StateMachine::ApplicationStateMachine>();
    auto second = scope.Create<VornFramework::StateMachine::ApplicationStateMachine>();
    // Both results are still held, so their addresses can be compared; a freed machine's address
    // might be used again.
    EXPECT_NE(first.get(), second.get()) << "a fresh machine for every request";

    Bus().Fire(Core::Signals::DailyResetSignal{});
    // Nothing has cleared the log since SetUp, so a line written by the lookups above would fail
    // this too.
    EXPECT_TRUE(capture.Lines().empty()) << "a declared signal without listeners is silent";
}

}  // namespace
}  // namespace shelltest
