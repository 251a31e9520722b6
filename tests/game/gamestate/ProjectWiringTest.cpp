// The store and the playtime tracker wired into a project scope the way its installers do,
// driven by the application's real focus, quit and clock services.
#include <gtest/gtest.h>

#include "Core/Managers/ApplicationEventsManager.h"
#include "Core/Managers/GameClockManager.h"
#include "SaveTestSupport.h"
#include "StoreTestFixture.h"
#include "VornFramework/Installers/SignalInstaller.h"
#include "engine/di/Container.h"

namespace Core::Managers::GameState {
namespace {

using engine::di::Container;
using engine::di::IDisposable;
using engine::di::IInitializable;
using Migrations::IMigration;
using Migrations::MigrationManager;
using Migrations::TestMigrationTo1;

// Builds the store and the tracker through the container, then lets only clock ticks, focus loss
// and quit drive them, judging the result by the bytes of the save file. Ticks before the
// game-loaded signal change nothing; after it, each tick adds half a second and losing focus or
// quitting writes the file. Disposing the scope must detach both services from the clock and the
// application events.
TEST(ProjectWiringTest, TheScopeDrivesLoadingSavingAndCounting) {
    test::ScratchFolder folder;
    ApplicationEventsManager applicationEvents;
    GameClockManager clock;
    std::int64_t now = 1'700'000'000;
    // The clock reads this variable by reference, so changing it later moves the time.
    clock.SetTimeSource([&] { return now; });
    engine::FrameTime frameTime;
    frameTime.deltaTime = 0.5f;

    Container scope;
    scope.BindInstance(applicationEvents);
    scope.BindInstance(clock);
    scope.BindSingle<TestMigrationTo1, IMigration>();
    scope.BindSingle<MigrationManager>([](Container& c) {
        return std::make_unique<MigrationManager>(c.ResolveAll<IMigration>());
    });
    // The store asks for the tracker, which is bound only further down; this works as long as
    // factories run after all the bindings are in place.
    scope.BindSingle<GameStateManager, IInitializable, IDisposable>([&](Container& c) {
        auto& events = c.Resolve<ApplicationEventsManager>();
        return std::make_unique<GameStateManager>(
            c.ResolveAll<IPersistentService>(), events.OnBackgroundingEvent,
            events.OnApplicationQuitEvent, c.Resolve<MigrationManager>(),
            c.Resolve<PlaytimeManager>(), c.Resolve<engine::di::SignalBus>(),
            GameStateManager::Environment{folder.Path(), "1.2.3", true});
    });
    scope.BindSingle<PlaytimeManager, IPersistentService, IInitializable, IDisposable>(
        [&](Container& c) {
            return std::make_unique<PlaytimeManager>(c.Resolve<engine::di::SignalBus>(),
                                                     c.Resolve<GameClockManager>().OnTick,
                                                     frameTime);
        });
    VornFramework::Installers::SignalInstaller::Install(scope);
    scope.Initialize();

    auto& store = scope.Resolve<GameStateManager>();
    auto& playtime = scope.Resolve<PlaytimeManager>();
    auto& bus = scope.Resolve<engine::di::SignalBus>();
    // Loading from an empty folder already writes a first save, whose bytes serve as the baseline
    // below.
    ASSERT_TRUE(store.LoadState());
    const std::string fresh = test::ReadFile(folder.Path() / "state.bin");

    clock.Tick();  // before the game is loaded nothing counts and nothing saves
    applicationEvents.HandleFocus(false);
    EXPECT_EQ(playtime.PlayTime(), 0.0f);
    EXPECT_EQ(test::ReadFile(folder.Path() / "state.bin"), fresh);

    bus.Fire(Signals::GameLoadedSignal{});
    clock.Tick();
    now += 10;
    engine::log::Capture capture;
    clock.Tick();
    EXPECT_TRUE(capture.Contains("User was away for 10s"));
    applicationEvents.HandleFocus(false);
    // Two counted ticks of 0.5 s give 1.0, and the heartbeat is the start second plus 10. The
    // tracker's entry comes first in the file.
    EXPECT_NE(test::ReadFile(folder.Path() / "state.bin")
                  .find(R"({"PlaytimeManager":{"LastHeartbeat":1700000010,"PlayTime":1.0},)"),
              std::string::npos);

    clock.Tick();
    applicationEvents.HandleQuit();
    EXPECT_NE(test::ReadFile(folder.Path() / "state.bin").find(R"("PlayTime":1.5})"),
              std::string::npos);

    // The events and the clock are declared before the scope and outlive it, so a listener left on
    // them would call into destroyed services.
    scope.Dispose();
    const std::string last = test::ReadFile(folder.Path() / "state.bin");
    clock.Tick();
    applicationEvents.HandleFocus(false);
    EXPECT_EQ(test::ReadFile(folder.Path() / "state.bin"), last);
    EXPECT_EQ(applicationEvents.OnBackgroundingEvent.Count(), 0u);
    EXPECT_EQ(clock.OnTick.Count(), 0u);
}

}  // namespace
}  // namespace Core::Managers::GameState
