// The real game, saving in a loop (every focus loss saves), killed with SIGKILL at random
// moments: whatever "state.bin" is left behind must read back whole, and play time must
// never go back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "Core/Managers/GameState/JsonConverters/GameStateSerializer.h"
#include "TestPaths.h"
#include "game/gamestate/SaveTestSupport.h"
#include "support/GameProcess.h"

namespace save = Core::Managers::GameState;
using save::JsonConverters::GameStateSerializer;

namespace {

pid_t StartGame(const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        std::string binary = SIEGE_GAME_BINARY;
        argv.push_back(binary.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Quiet: the game's log would only fill the test output.
        freopen("/dev/null", "w", stderr);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

/// The play time in the save at `file`, or -1 when there is none that reads.
template <class Converter>
float SavedPlayTime(const std::filesystem::path& file, Converter& converter) {
    if (!std::filesystem::exists(file))
        return -1;
    auto read = GameStateSerializer::Deserialize(save::test::ReadFile(file), converter);
    const auto* record = read ? read->Find("PlaytimeManager") : nullptr;
    const auto* playtime = record ? record->template As<save::PlaytimeSaveState>() : nullptr;
    return playtime ? playtime->PlayTime : -1;
}

TEST(SaveUnderKill, EveryLeftOverSaveReadsBackWhole) {
    auto folder = ::test::FreshFolder("savekill");
    auto data = folder / "data";
    std::filesystem::create_directories(data);
    // Focus goes and comes back every other frame: a save every two frames, for a long run.
    {
        std::ofstream script(folder / "focus.txt");
        for (int f = 2; f < 40000; f += 2)
            script << f << " focus lost\n" << f + 1 << " focus gained\n";
    }
    const std::vector<std::string> args = {"--headless",
                                           "--fixed-dt",
                                           "0.0166667",
                                           "--frames",
                                           "40000",
                                           "--data-dir",
                                           data.string(),
                                           "--input-script",
                                           (folder / "focus.txt").string(),
                                           "--log-level",
                                           "off"};
    auto converter = save::test::MakeConverter();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayMs(10, 300);
    float lastPlayTime = -1;
    std::string lastId;
    int checked = 0;
    for (int round = 0; round < 30; ++round) {
        pid_t game = StartGame(args);
        ASSERT_GT(game, 0);
        // Start-up takes a while on a slow or busy machine: the kill comes at a random moment
        // after the first save exists, so every round has a save to look at.
        for (int waited = 0; waited < 3000 && !std::filesystem::exists(data / "state.bin");
             ++waited)
            usleep(5000);
        // Play time counts only once the saved game is applied, some frames after the first
        // save: the first run lives until a save holds some, so on a loaded machine (slow
        // frames under the sanitizers) not every run is killed before it counts a frame.
        if (round == 0) {
            for (int waited = 0;
                 waited < 3000 && SavedPlayTime(data / "state.bin", *converter) <= 0; ++waited)
                usleep(5000);
        }
        usleep(static_cast<useconds_t>(delayMs(random)) * 1000);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "round " << round << ": the game ended before it was killed";

        auto file = data / "state.bin";
        if (!std::filesystem::exists(file))
            continue;
        const std::string text = save::test::ReadFile(file);
        auto read = GameStateSerializer::Deserialize(text, *converter);
        ASSERT_TRUE(read.has_value()) << "round " << round << ": " << text;
        const auto* playtime = read->Find("PlaytimeManager")->As<save::PlaytimeSaveState>();
        const auto* info = read->Find("GameStateInfo")->As<save::GameStateInfo>();
        ASSERT_TRUE(playtime && info) << "round " << round << ": " << text;
        EXPECT_GE(playtime->PlayTime, lastPlayTime) << "round " << round;
        if (!lastId.empty()) {
            EXPECT_EQ(info->PlayThroughId.ToString(), lastId) << "round " << round;
        }
        lastPlayTime = playtime->PlayTime;
        lastId = info->PlayThroughId.ToString();
        ++checked;
    }
    EXPECT_GT(checked, 20);
    EXPECT_GT(lastPlayTime, 0.0f) << "play time adds up across the killed runs";
    std::filesystem::remove_all(folder);
}

}  // namespace
