// A game killed at random moments while it saves never leaves a broken or lost save behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "StoreTestFixture.h"
#include "engine/platform/AtomicFile.h"

namespace Core::Managers::GameState {
namespace {

using JsonConverters::GameStateSerializer;

// What a run of the game does with its save: load it, then play and go to the background
// over and over, one more second of play each time. Runs in a child process until killed.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& dataFolder) {
    engine::log::SetEnabled(false);
    engine::di::SignalBus bus;
    bus.DeclareSignal<Signals::GameLoadedSignal>();
    bus.DeclareSignal<Signals::SaveGameSignal>();
    engine::Event<> backgrounding, quit;
    engine::Event<std::int64_t> tick;
    engine::FrameTime frame;
    frame.deltaTime = 1.0f;
    Migrations::TestMigrationTo1 migrationTo1;
    Migrations::MigrationManager migrations({&migrationTo1});
    PlaytimeManager playtime(bus, tick, frame);
    GameStateManager store({&playtime}, backgrounding, quit, migrations, playtime, bus,
                           {dataFolder, "1.2.3", true});
    store.Initialize();
    playtime.Initialize();
    store.LoadState();
    bus.Fire(Signals::GameLoadedSignal{});
    for (std::int64_t second = playtime.LastHeartbeat() + 1;; ++second) {
        tick.Invoke(second);
        backgrounding.Invoke();
    }
}

TEST(SaveCrashTest, EverySaveLeftBehindByAKilledGameReadsBackWhole) {
    test::ScratchFolder folder;
    const auto file = folder.Path() / "state.bin";
    auto converter = test::MakeConverter();
    std::mt19937 random(20240305);
    std::uniform_int_distribution<int> delayMicroseconds(0, 6000);

    int checked = 0;
    float lastPlayTime = 0;
    std::string lastId;
    for (int round = 0; round < 150; ++round) {
        pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0)
            PlayUntilKilled(folder.Path());
        // Until the first save exists the kill waits for it: a loaded machine (or the
        // sanitizers) can take longer than any of the random moments to write it.
        for (int waited = 0; waited < 1000 && !std::filesystem::exists(file); ++waited)
            usleep(5000);
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped on its own in round " << round;

        if (!std::filesystem::exists(file))
            continue;
        const std::string text = test::ReadFile(file);
        engine::log::Capture capture;
        auto data = GameStateSerializer::Deserialize(text, *converter);
        ASSERT_TRUE(data.has_value()) << "round " << round << ": " << text;
        ASSERT_EQ(GameStateSerializer::Serialize(*data), text) << "round " << round;
        const auto* playtime = data->Find("PlaytimeManager")->As<PlaytimeSaveState>();
        const auto* info = data->Find("GameStateInfo")->As<GameStateInfo>();
        ASSERT_TRUE(playtime && info) << "round " << round << ": " << text;
        // Each run carries on from the last save: play time never goes back, and the saved
        // game stays the same one.
        EXPECT_GE(playtime->PlayTime, lastPlayTime) << "round " << round;
        if (!lastId.empty()) {
            EXPECT_EQ(info->PlayThroughId.ToString(), lastId);
        }
        lastPlayTime = playtime->PlayTime;
        lastId = info->PlayThroughId.ToString();
        ++checked;
    }
    EXPECT_GT(checked, 100);
    EXPECT_GT(lastPlayTime, 0.0f);

    // A write that completes clears the new files the killed runs left half written.
    std::string error;
    ASSERT_TRUE(engine::platform::WriteFileAtomically(file, test::ReadFile(file), error)) << error;
    EXPECT_EQ(test::OtherNames(folder), std::vector<std::string>{});
}

}  // namespace
}  // namespace Core::Managers::GameState
