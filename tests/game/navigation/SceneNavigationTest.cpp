// Scene loading behind the loading overlay: the first load, a change of scene, the refusals,
// a failed load, the time scale after a load, and the progress shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "NavigationWorld.h"
#include "VornFramework/Signals/LoadGameplaySceneSignal.h"
#include "VornFramework/Signals/LoadLobbySceneSignal.h"
#include "VornFramework/Signals/LoadWelcomeScreenSignal.h"
#include "support/RowName.h"

namespace navtest {
namespace {

using namespace VornFramework::Signals;
using Strings = std::vector<std::string>;

// Drives scene changes by firing load signals on the bus and stepping frames, then compares the
// scenes loaded, the overlay, the time scale and the log. A signal reaches the navigation manager,
// which asks the scene load manager for the scene; a first load needs no unloading, whereas a
// change unloads the old scene at the end of one frame and builds the new one in the next. The
// journal records the order in which scenes and their services come and go. Parameter tables
// repeat the same steps for different target scenes and for scene files that cannot be built.
TEST_F(NavigationWorld, TheOverlayShowsFromTheStartUntilTheFirstLoadHasFinished) {
    EXPECT_TRUE(overlay->activeSelf()) << "shown as the loading manager wakes";

    Strings events;
    sceneLoads->OnSceneLoadStarted.Add([&] { events.push_back("started"); });
    sceneLoads->OnSceneLoadProgressUpdated.Add([&](float p) {
        events.push_back("progress " + std::to_string(p) +
                         (overlay->activeSelf() ? " shown" : " hidden"));
    });
    sceneLoads->OnSceneLoadFinished.Add([&] { events.push_back("finished"); });

    Fire<LoadGameplaySceneSignal>();
    runtime.Step(0.02f);

    // Stops here if events are missing, since the checks below index from the end of the list.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), "started");
    EXPECT_EQ(events[events.size() - 2], "progress 1.000000 shown") << "1 comes last";
    EXPECT_EQ(events.back(), "finished");
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(ContentScenes(), Strings{"Gameplay-Demo"});
    EXPECT_TRUE(start->isLoaded()) << "the start scene was not loaded by this manager";
    EXPECT_EQ(sceneLoads->CurrentlyLoadedScene(), "Gameplay-Demo");
    EXPECT_EQ(summary.data()["scenes_loaded"], nlohmann::ordered_json::array({"Gameplay-Demo"}));
}

TEST_F(NavigationWorld, AContentSceneGetsProjectServicesAndAScopeThatEndsWithIt) {
    Fire<LoadGameplaySceneSignal>();
    // No frame is stepped first: with no content scene to unload, the new one already exists when
    // Fire returns.
    engine::Scene* gameplay = runtime.FindScene("Gameplay-Demo");
    ASSERT_NE(gameplay, nullptr);
    auto* part = gameplay->Find("Root")->GetComponent<ScenePart>();
    EXPECT_EQ(part->bus, bus) << "the one bus of the project scope";
    EXPECT_NE(part->service, nullptr);
    // The start scene's scope is the parent, which is how the part above gets the same bus as the
    // start scene.
    EXPECT_EQ(loader->ScopeOf(*gameplay)->parent(), loader->ScopeOf(*start));
}

TEST_F(NavigationWorld, ChangingSceneUnloadsTheOldOneBeforeLoadingTheNew) {
    Fire<LoadGameplaySceneSignal>();
    runtime.Step(0.02f);
    // Drops the gameplay scene's own creation, so that the lists below begin with its removal.
    journal.clear();
    Strings shownDuringLoad;
    sceneLoads->OnSceneLoadProgressUpdated.Add(
        [&](float) { shownDuringLoad.push_back(sceneLoads->CurrentlyLoadedScene()); });

    // The old scene goes at the end of this frame, the new one is built in the next.
    StepWith([&] { Fire<LoadLobbySceneSignal>(); });
    EXPECT_TRUE(sceneLoads->IsLoadingScene());
    EXPECT_TRUE(overlay->activeSelf());
    // The scope ends before the parts are destroyed, so a part's OnDestroy finds its service
    // already disposed.
    EXPECT_EQ(journal, (Strings{"service.Dispose", "Gameplay-Demo.Destroy"}));
    runtime.Step(0.02f);

    EXPECT_EQ(journal, (Strings{"service.Dispose", "Gameplay-Demo.Destroy", "Lobby.Create"}));
    ASSERT_FALSE(shownDuringLoad.empty());
    for (auto& shown : shownDuringLoad) EXPECT_EQ(shown, "") << "nothing on show mid-change";
    EXPECT_EQ(ContentScenes(), Strings{"Lobby"});
    EXPECT_EQ(sceneLoads->CurrentlyLoadedScene(), "Lobby");
    EXPECT_FALSE(sceneLoads->IsLoadingScene());
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(summary.data()["scenes_loaded"],
              nlohmann::ordered_json::array({"Gameplay-Demo", "Lobby"}));
}

// After each load signal, on a paused game: which scene shows and whether time runs again.
struct TimeRow {
    const char* what;
    // Takes the world as an argument because a plain function pointer accepts just lambdas without
    // captures.
    void (*fire)(NavigationWorld&);
    const char* scene;
    float timeScale;
};

// NavigationWorld is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class TimeAfterLoad : public NavigationWorld, public ::testing::WithParamInterface<TimeRow> {};

TEST_P(TimeAfterLoad, GameplayAndLobbyRunTimeAgainTheWelcomeScreenDoesNot) {
    const TimeRow& row = GetParam();
    // Paused first, so that a time scale of 1 afterwards must come from the request or its load.
    runtime.SetTimeScale(0);
    row.fire(*this);
    runtime.Step(0.02f);
    EXPECT_EQ(ContentScenes(), Strings{row.scene}) << row.what;
    EXPECT_EQ(runtime.timeScale(), row.timeScale) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TimeAfterLoad,
    ::testing::Values(
        TimeRow{"gameplay", [](NavigationWorld& w) { w.Fire<LoadGameplaySceneSignal>(); },
                "Gameplay-Demo", 1.0f},
        TimeRow{"lobby", [](NavigationWorld& w) { w.Fire<LoadLobbySceneSignal>(); }, "Lobby", 1.0f},
        TimeRow{"welcome screen", [](NavigationWorld& w) { w.Fire<LoadWelcomeScreenSignal>(); },
                "WelcomeScreen", 0.0f}),
    ::test::RowName{});

TEST_F(NavigationWorld, TheSceneOnShowIsNotLoadedAgainButTimeStillRuns) {
    Fire<LoadGameplaySceneSignal>();
    runtime.Step(0.02f);
    journal.clear();
    runtime.SetTimeScale(0);

    Fire<LoadGameplaySceneSignal>();
    EXPECT_TRUE(capture.Contains("Scene Gameplay-Demo already loaded"));
    // Checked before any frame is stepped: time is set running while the signal is handled, even
    // though no load follows.
    EXPECT_EQ(runtime.timeScale(), 1.0f);
    runtime.Step(0.02f);
    EXPECT_TRUE(journal.empty()) << "the scene was neither unloaded nor rebuilt";
    EXPECT_EQ(ContentScenes(), Strings{"Gameplay-Demo"});
}

TEST_F(NavigationWorld, ARequestWhileALoadRunsIsRefusedNotQueued) {
    Fire<LoadGameplaySceneSignal>();
    runtime.Step(0.02f);
    StepWith([&] {
        Fire<LoadLobbySceneSignal>();  // waits for the gameplay scene to go
        // Pauses again after the lobby request, so that the 1 checked below must come from the
        // refused gameplay request.
        runtime.SetTimeScale(0);
        Fire<LoadWelcomeScreenSignal>();
        EXPECT_EQ(capture.Count("Scene loading in progress"), 1u);
        Fire<LoadGameplaySceneSignal>();
        EXPECT_EQ(capture.Count("Scene loading in progress"), 2u);
        EXPECT_EQ(runtime.timeScale(), 1.0f) << "the refused gameplay request still runs time";
    });
    // A change takes two frames; the third gives a wrongly queued request the chance to show
    // itself.
    for (int i = 0; i < 3; ++i) runtime.Step(0.02f);
    EXPECT_EQ(ContentScenes(), Strings{"Lobby"});
}

TEST_F(NavigationWorld, ALoadAskedForWhenTheLastOneFinishesIsRefused) {
    // The finished event is raised while the load still counts as running, so a handler cannot
    // start the next load directly.
    sceneLoads->OnSceneLoadFinished.Add([&] { (void)sceneLoads->LoadScene("Lobby"); });
    Fire<LoadGameplaySceneSignal>();
    runtime.Step(0.02f);
    EXPECT_TRUE(capture.Contains("Scene loading in progress"));
    EXPECT_EQ(ContentScenes(), Strings{"Gameplay-Demo"});
}

TEST_F(NavigationWorld, AFailedLoadIsLoggedAndTheNextLoadStillWorks) {
    // The database was opened while the file existed, so the failure appears at the load itself.
    std::filesystem::remove(root / "Scenes" / "Lobby.json");
    runtime.SetTimeScale(0);
    Fire<LoadLobbySceneSignal>();
    runtime.Step(0.02f);

    bool logged = false;
    for (auto& line : capture.Lines())
        logged |= line.level == engine::LogLevel::Error &&
                  line.text.find("no scene 'Lobby'") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_FALSE(sceneLoads->IsLoadingScene());
    EXPECT_EQ(runtime.timeScale(), 1.0f) << "a failed load leaves the game running";
    EXPECT_TRUE(ContentScenes().empty());

    Fire<LoadGameplaySceneSignal>();
    runtime.Step(0.02f);
    EXPECT_EQ(ContentScenes(), Strings{"Gameplay-Demo"});
}

// A scene that fails to load, asked for from a paused game: what is on show afterwards.
struct BrokenRow {
    const char* what;
    const char* before;  // the scene on show first, or null
    const char* broken;
    void (*fire)(NavigationWorld&);
    const char* shown;  // the scene on show afterwards, or null
};

// Found by gtest through the namespace of BrokenRow, so it must stay beside the type. Without it a
// failing row would be printed as raw bytes.
void PrintTo(const BrokenRow& row, std::ostream* os) {
    *os << row.what;
}

class BrokenScene : public NavigationWorld, public ::testing::WithParamInterface<BrokenRow> {
protected:
    void Show(const std::string& scene) {
        if (scene == "Lobby")
            Fire<LoadLobbySceneSignal>();
        else if (scene == "WelcomeScreen")
            Fire<LoadWelcomeScreenSignal>();
        else
            Fire<LoadGameplaySceneSignal>();
        // Enough frames for the old scene to go and the new one to be built, whatever was on show
        // before.
        for (int i = 0; i < 3; ++i) runtime.Step(0.02f);
    }
    size_t Errors() const {
        size_t n = 0;
        for (auto& line : capture.Lines()) n += line.level == engine::LogLevel::Error;
        return n;
    }
};

TEST_P(BrokenScene, LeavesAPlayableGameNotASpinnerOverNothing) {
    const BrokenRow& row = GetParam();
    if (row.before)
        Show(row.before);
    ASSERT_EQ(sceneLoads->CurrentlyLoadedScene(), row.before ? row.before : "");
    // Valid JSON with a component type that is not registered, so the load fails while the scene
    // is being built, not while the file is parsed.
    WriteScene(row.broken, R"({"objects": [{"name": "Root", "components": [{"type": "Nope"}]}]})");
    runtime.SetTimeScale(0);
    // Setting up the earlier scene also left notes and log lines; they are dropped so that the
    // checks count this failure alone.
    capture.Clear();
    journal.clear();

    row.fire(*this);
    for (int i = 0; i < 3; ++i) runtime.Step(0.02f);

    EXPECT_EQ(Errors(), 1u) << row.what << ": the failure is logged once";
    const std::string failure = std::string("Scene ") + row.broken + " could not be loaded: ";
    EXPECT_TRUE(std::any_of(capture.Lines().begin(), capture.Lines().end(), [&](auto& line) {
        return line.text.rfind(failure, 0) == 0;
    })) << row.what;
    EXPECT_EQ(runtime.timeScale(), 1.0f) << row.what;
    EXPECT_FALSE(overlay->activeSelf()) << row.what;
    EXPECT_FALSE(sceneLoads->IsLoadingScene()) << row.what;
    EXPECT_EQ(ContentScenes(), row.shown ? Strings{row.shown} : Strings{}) << row.what;
    EXPECT_EQ(sceneLoads->CurrentlyLoadedScene(), row.shown ? row.shown : "") << row.what;
    if (row.shown) {
        ASSERT_FALSE(journal.empty()) << row.what;
        // The earlier scene has already been unloaded when the failure appears, so going back
        // means building it again: its creation must be the last note.
        EXPECT_EQ(journal.back(), std::string(row.shown) + ".Create") << row.what;
    }

    // Mended, the scene loads as any other.
    WriteScene(row.broken, kContentScene);
    Show(row.broken);
    EXPECT_EQ(ContentScenes(), Strings{row.broken}) << row.what;
    EXPECT_FALSE(overlay->activeSelf()) << row.what;
}

// The scene shown before the failure comes back. With none before, the lobby is loaded instead, so
// a broken first gameplay scene ends in "Lobby". When the lobby itself is the broken first scene
// there is nothing to fall back on, and the expected scene is null.
INSTANTIATE_TEST_SUITE_P(
    Rows, BrokenScene,
    ::testing::Values(
        BrokenRow{"lobby after gameplay", "Gameplay-Demo", "Lobby",
                  [](NavigationWorld& w) { w.Fire<LoadLobbySceneSignal>(); }, "Gameplay-Demo"},
        BrokenRow{"gameplay after the lobby", "Lobby", "Gameplay-Demo",
                  [](NavigationWorld& w) { w.Fire<LoadGameplaySceneSignal>(); }, "Lobby"},
        BrokenRow{"welcome screen after gameplay", "Gameplay-Demo", "WelcomeScreen",
                  [](NavigationWorld& w) { w.Fire<LoadWelcomeScreenSignal>(); }, "Gameplay-Demo"},
        BrokenRow{"the first gameplay", nullptr, "Gameplay-Demo",
                  [](NavigationWorld& w) { w.Fire<LoadGameplaySceneSignal>(); }, "Lobby"},
        BrokenRow{"the first lobby", nullptr, "Lobby",
                  [](NavigationWorld& w) { w.Fire<LoadLobbySceneSignal>(); }, nullptr}),
    ::test::RowName{});

TEST_F(NavigationWorld, DisposedNavigationNoLongerLoads) {
    // The bus stays alive, so the signal below is still fired; nothing loads because the disposed
    // manager no longer acts on it.
    loader->ScopeOf(*start)->Resolve<VornFramework::Managers::NavigationManager>().Dispose();
    Fire<LoadGameplaySceneSignal>();
    runtime.Step(0.02f);
    EXPECT_TRUE(ContentScenes().empty());
}

struct ProgressRow {
    float loader;
    float shown;
};

// "45Percent", "Minus10Percent": the loader's progress.
std::string NameOf(const ProgressRow& row) {
    // Rounded because fractions such as 0.45 have no exact float form, and cutting off could name
    // a row one percent too low. The sign is spelled out because gtest names cannot contain "-".
    long percent = std::lround(row.loader * 100);
    return (percent < 0 ? "Minus" : "") + std::to_string(std::labs(percent)) + "Percent";
}

class ShownProgress : public ::testing::TestWithParam<ProgressRow> {};

TEST_P(ShownProgress, ScalesTheActivationThresholdToComplete) {
    EXPECT_FLOAT_EQ(Core::Managers::SceneLoadManager::NormalizedProgress(GetParam().loader),
                    GetParam().shown);
}

// Progress is divided by 0.9 and kept within 0 to 1: 0.45 gives 0.5 and 0.9 gives 1. A loader
// value of 1.0 would give about 1.11 and is held at 1, and -0.1 is held at 0.
INSTANTIATE_TEST_SUITE_P(Rows, ShownProgress,
                         ::testing::Values(ProgressRow{0.0f, 0.0f}, ProgressRow{0.45f, 0.5f},
                                           ProgressRow{0.9f, 1.0f}, ProgressRow{1.0f, 1.0f},
                                           ProgressRow{-0.1f, 0.0f}),
                         ::test::RowName{});

}  // namespace
}  // namespace navtest
