// The bot run as the game, from outside: it plays through the loss, the lost screen's
// restart and the lobby into a fresh game, and it holds the wall longer than a player who
// never touches the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>

#include "support/GameProcess.h"
#include "support/RowName.h"

namespace {

// Ten minutes of game at the fixed step, as fast as the machine runs it.
constexpr const char* kTenMinutes = "30000";

test::GameRun Play(const std::string& name, int seed, bool autoplay, const char* frames) {
    auto dir = test::FreshFolder(name);
    std::vector<std::string> args{"--headless",
                                  "--frames",
                                  frames,
                                  "--fixed-dt",
                                  "0.02",
                                  "--seed",
                                  std::to_string(seed),
                                  "--data-dir",
                                  dir.string(),
                                  "--stats",
                                  (dir / "stats.json").string(),
                                  "--log-level",
                                  "warning"};
    if (autoplay)
        args.push_back("--autoplay");
    test::GameRun run = test::RunGame(args);
    std::filesystem::remove_all(dir);
    return run;
}

std::vector<std::string> Strings(const nlohmann::json& list) {
    std::vector<std::string> out;
    if (list.is_array())
        for (const auto& item : list) out.push_back(item.get<std::string>());
    return out;
}

TEST(AutoplayRun, TenMinutesGoThroughALossAndBackIntoAFreshGame) {
    test::GameRun run = Play("autoplay-ten-minutes", 1, true, kTenMinutes);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.stats.is_object()) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;

    // A loss, the restart on the lost screen, and a new session playing after it.
    std::vector<std::string> session = Strings(run.stats["session_states"]);
    auto lose = std::find(session.begin(), session.end(), "Lose");
    ASSERT_NE(lose, session.end()) << run.stats.dump();
    ASSERT_NE(lose + 1, session.end()) << run.stats.dump();
    EXPECT_EQ(*(lose + 1), "Exit");
    EXPECT_NE(std::find(lose + 1, session.end(), "Playing"), session.end()) << run.stats.dump();

    // The way back went through the lobby and loaded the gameplay scene afresh.
    std::vector<std::string> scenes = Strings(run.stats["scenes_loaded"]);
    auto lobby = std::find(scenes.begin(), scenes.end(), "Lobby");
    ASSERT_NE(lobby, scenes.end()) << run.stats.dump();
    EXPECT_NE(std::find(lobby, scenes.end(), "Gameplay-Demo"), scenes.end()) << run.stats.dump();
    EXPECT_TRUE(run.stats.contains("first_loss_seconds")) << run.stats.dump();
}

TEST(AutoplayRun, TheStatsTimelineFollowsTheRunSecondBySecond) {
    // Twenty seconds of the bot: zombies come, die and hit the wall, coins come and go.
    test::GameRun run = Play("autoplay-timeline", 1, true, "1000");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json& stats = run.stats;
    // Game time stands still on a lost screen; this run must not get there to end on a mark.
    ASSERT_FALSE(stats.contains("loss_seconds")) << "the wall fell: shorten the run";
    const nlohmann::json& line = stats["timeline"];
    ASSERT_TRUE(line.is_object()) << stats.dump();
    EXPECT_EQ(line["interval_seconds"], 1);

    // One sample for every second of game time, every list as long as the clock.
    const nlohmann::json& seconds = line["seconds"];
    ASSERT_EQ(seconds.size(), 20u);
    for (std::size_t i = 0; i < seconds.size(); ++i) ASSERT_EQ(seconds[i], i + 1);
    for (auto it = line.begin(); it != line.end(); ++it) {
        if (it.value().is_array()) {
            EXPECT_EQ(it.value().size(), seconds.size()) << it.key();
        }
    }

    // The run ends on a whole second, so the last sample is the run's end figures.
    for (const char* key :
         {"enemies_spawned", "enemies_killed", "enemies_alive", "wall_health", "wall_health_max",
          "wall_repairs", "cars_refueled", "resources_lying", "session_state"})
        EXPECT_EQ(line[key].back(), stats[key]) << key;
    EXPECT_EQ(line["wallet_coin"].back(), stats["wallet"].value("Coin", nlohmann::json()));

    // What holds second by second, and that there was something to follow.
    int mostAlive = 0;
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        if (line["enemies_spawned"][i].is_null())
            continue;
        int spawned = line["enemies_spawned"][i], killed = line["enemies_killed"][i];
        int alive = line["enemies_alive"][i];
        EXPECT_GE(alive, 0) << i;
        EXPECT_LE(alive + killed, spawned) << i;
        EXPECT_LE(line["wall_health"][i].get<int>(), line["wall_health_max"][i].get<int>()) << i;
        EXPECT_GE(line["resources_lying"][i].get<int>(), 0) << i;
        mostAlive = std::max(mostAlive, alive);
    }
    EXPECT_GT(mostAlive, 0);
    EXPECT_GT(stats["enemies_killed"].get<int>(), 0);
}

class AutoplayAgainstIdle : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayAgainstIdle, TheBotHoldsTheWallLongerThanNoInput) {
    // Two minutes of play: the idle player has lost long before.
    test::GameRun idle = Play("autoplay-idle", GetParam(), false, "6000");
    test::GameRun bot = Play("autoplay-bot", GetParam(), true, "6000");
    ASSERT_EQ(idle.exitCode, 0) << idle.output;
    ASSERT_EQ(bot.exitCode, 0) << bot.output;
    ASSERT_TRUE(idle.stats.contains("first_loss_seconds")) << idle.stats.dump();
    ASSERT_TRUE(bot.stats.contains("session_states")) << bot.stats.dump();

    double idleLoss = idle.stats["first_loss_seconds"].get<double>();
    EXPECT_LT(idleLoss, 120.0);
    // The bot usually holds the wall through the whole two minutes; if it fell, it fell later.
    double botLoss = bot.stats.value("first_loss_seconds", std::numeric_limits<double>::infinity());
    EXPECT_GT(botLoss, idleLoss) << bot.stats.dump();
    // Nobody presses restart on the idle run's lost screen: the game stands there.
    EXPECT_EQ(idle.stats["session_states"], nlohmann::json::parse(R"(["Playing", "Lose"])"));
    // Game time stands still on it: the timeline's last second is the one before the loss.
    const nlohmann::json& seconds = idle.stats["timeline"]["seconds"];
    ASSERT_FALSE(seconds.empty()) << idle.stats.dump();
    EXPECT_EQ(seconds.back().get<double>(), std::floor(idleLoss));
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayAgainstIdle, ::testing::Values(1, 2, 3), test::RowName{});

}  // namespace
