// The whole start-up on the shipped start scene: the order of the start-up lines, the states
// entered and the scene loaded, the online services' time-out, a failing step, a release build.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Core/Managers/Analytics/OrvelAuthenticationManager.h"
#include "Core/Managers/GameState/GameStateManager.h"
#include "Core/Managers/IRequireSetup.h"
#include "Core/Managers/PlaytimeManager.h"
#include "ShellWorld.h"
#include "VornFramework/Controllers/LoadingOverlayController.h"

namespace shelltest {
namespace {

using Strings = std::vector<std::string>;

TEST_F(ShellWorld, AFirstLaunchWritesTheStartUpLinesInOrderAndOpensTheGameplay) {
    Boot(ShippedStartScene());
    // 200 frames are about 3.3 s, well beyond the half second in which other tests already see
    // Gameplay.
    RunFor(200 * kFrame);

    const Strings inOrder = {
        "OrvelAuthenticationManager: Initializing Orvel services with 'development' environment",
        "Entered initial launch state",
        "State changed: InitialLaunch",
        "OrvelAuthenticationManager: Orvel services status Initialized",
        "Loading configuration",
        "Configuration loaded",
        "Loading game settings",
        "Game settings loaded",
        "Initializing new game state",
        "Entered gameplay state",
        "State changed: Gameplay",
    };
    // The lowest index at which the next line may be found. A match at index 4 sets it to 5, so
    // each expected line must come strictly after the one before, while unrelated lines may stand
    // between them.
    int at = 0;
    for (const std::string& line : inOrder) {
        int found = LineIndex(line, at);
        ASSERT_GE(found, 0) << "missing, or out of order: " << line;
        at = found + 1;
    }
    EXPECT_EQ(States(), (Strings{"InitialLaunch", "Gameplay"}));
    EXPECT_EQ(ScenesLoaded(), Strings{"Gameplay-Demo"});
    EXPECT_EQ(App().currentState, "Gameplay");
    EXPECT_TRUE(Driver().Initialized());
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "state.bin")) << "a fresh save is written";
    EXPECT_FALSE(start->Find("Loading/LoadingOverlay")->activeSelf());
    EXPECT_EQ(runtime.app().targetFrameRate, 60);
    EXPECT_EQ(runtime.app().vSyncCount, 0);
    // The initial-launch state left the game-loaded delivery from inside it; the others that
    // listen were still reached: playtime counts.
    EXPECT_GT(ProjectScope().Resolve<Core::Managers::PlaytimeManager>().PlayTime(), 0.0f);
}

TEST_F(ShellWorld, OnlineServicesThatNeverAnswerHoldTheGameplayBackForTenSeconds) {
    // Set before Boot, which binds gameOptions into the scope and loads the start scene, so the
    // choice is there when start-up begins.
    gameOptions.onlineServices = "hang";
    Boot(ShippedStartScene());
    // 9.9 s stops just short of the ten-second limit; the 0.2 s further down takes the total to
    // 10.1 s, just past it.
    RunFor(9.9);
    EXPECT_EQ(States(), Strings{"InitialLaunch"});
    // The configuration step comes after the online services, so its line must be missing while
    // they hang.
    EXPECT_EQ(LineIndex("Loading configuration"), -1);
    EXPECT_TRUE(start->Find("Loading/LoadingOverlay")->activeSelf());

    RunFor(0.2);
    EXPECT_EQ(States(), (Strings{"InitialLaunch", "Gameplay"}));
    EXPECT_EQ(ScenesLoaded(), Strings{"Gameplay-Demo"});
}

TEST_F(ShellWorld, FailingOnlineServicesAreLoggedAndStartUpGoesOn) {
    gameOptions.onlineServices = "fail";
    Boot(ShippedStartScene());
    RunFor(0.5);
    // LineIndex compares whole lines, so the two literals must join into exactly the logged text.
    EXPECT_GE(LineIndex("OrvelAuthenticationManager: Error initializing authentication "
                        "error:the online services refused to initialise"),
              0);
    EXPECT_EQ(States(), (Strings{"InitialLaunch", "Gameplay"}));
}

// A set-up service that fails, added to the project scope beside the game's own.
class FailingSetup : public Core::Managers::IRequireSetup {
public:
    void Setup() override { throw std::runtime_error("set-up failed"); }
};
// Being a component, it can be named in the start scene's JSON; being an installer, it adds its
// binding to the project scope. Binding under IRequireSetup puts FailingSetup among the services
// found by asking for that interface.
class FailingSetupInstaller : public engine::Component, public engine::content::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override {
        container.BindSingle<FailingSetup, Core::Managers::IRequireSetup>();
    }
};

TEST_F(ShellWorld, AStepThatThrowsLeavesTheApplicationInItsInitialLaunch) {
    // The type name must be known to the registry before Boot, because the scene loaded there
    // refers to it.
    registry.Register<FailingSetupInstaller>("FailingSetupInstaller");
    nlohmann::json scene = ShippedStartScene();
    // The inner pair becomes a key and its value, so one object, {"type":
    // "FailingSetupInstaller"}, is appended. The components already listed keep their positions.
    scene["objects"][0]["components"].push_back({{"type", "FailingSetupInstaller"}});
    Boot(scene);
    // The exception does not come out of the frame steps: RunFor returns normally and the error is
    // looked for in the log.
    RunFor(2.0);

    EXPECT_GE(LineIndex("set-up failed"), 0) << "the error reaches the log";
    EXPECT_FALSE(Driver().Initialized());
    EXPECT_EQ(States(), Strings{"InitialLaunch"});
    EXPECT_TRUE(ScenesLoaded().empty());
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "state.bin")) << "the game was never loaded";
}

TEST_F(ShellWorld, AReleaseBuildWritesNoLogLineAndStillOpensTheGameplay) {
    // Boot runs this callback before anything else, so the build is already marked as release when
    // the start scene loads and would write its first lines.
    Boot(ShippedStartScene(), [](engine::Runtime& rt) { rt.app().debugBuild = false; });
    RunFor(0.5);
    EXPECT_TRUE(capture.Lines().empty());
    // The states come from the run summary rather than the log, so they can be checked while the
    // log is silent.
    EXPECT_EQ(States(), (Strings{"InitialLaunch", "Gameplay"}));
    auto* online = start->Find("ProjectContext")
                       ->GetComponent<Core::Managers::Analytics::OrvelAuthenticationManager>();
    // A debug build reports 'development' in its first start-up line; the same service picks the
    // other environment here.
    EXPECT_EQ(online->Services().EnvironmentName(), "production");
}

TEST_F(ShellWorld, AStartSceneWithAnEmptyInstallerFieldFailsToLoad) {
    nlohmann::json scene = ShippedStartScene();
    // Removes a field that an installer in the shipped scene needs, leaving the rest of the scene
    // as it is.
    scene["objects"][0]["components"][0].erase("sceneLoadManager");
    try {
        Boot(scene);
        // FAIL() records the failure and returns from the test; by default it does not throw, so
        // the catch below cannot hide it.
        FAIL() << "the load should have failed";
    } catch (const std::exception& e) {
        // Matches part of the message, so the loader may add details around it.
        EXPECT_NE(std::string(e.what()).find("'sceneLoadManager' is not set"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace shelltest
