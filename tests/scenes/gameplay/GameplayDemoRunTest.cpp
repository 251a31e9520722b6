// The gameplay scene run as the game: the run summary shows the session, the wallet and the
// wall, and the back key stops the game for as long as the pause menu it opens is open.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestPaths.h"
#include "support/GameProcess.h"

namespace {

TEST(GameplayDemoRun, TheSummaryShowsTheWalletAndTheWallsHealth) {
    auto dir = test::FreshFolder("gameplay-demo-run");
    auto run = test::RunGame({"--headless", "--scene", "Gameplay-Demo", "--frames", "60",
                              "--fixed-dt", "0.02", "--seed", "1", "--data-dir", dir.string(),
                              "--stats", (dir / "stats.json").string(), "--log-level", "warning"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.stats.is_object()) << run.output;
    EXPECT_EQ(run.stats["scenes_loaded"], nlohmann::json::parse(R"(["Start", "Gameplay-Demo"])"));
    EXPECT_EQ(run.stats["session_states"], nlohmann::json::parse(R"(["Playing"])"));
    // The player starts within reach of the field and gathers all of it within a second.
    EXPECT_EQ(run.stats["wallet"], nlohmann::json::parse(R"({"Coin": 16, "Green": 10})"));
    EXPECT_EQ(run.stats["wall_health"], 40);
    EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}

TEST(GameplayDemoRun, TheBackKeyStopsTheGameWhileThePauseMenuItOpensIsOpen) {
    auto dir = test::FreshFolder("gameplay-demo-back-key");
    auto run = test::RunGame({"--headless", "--scene", "Gameplay-Demo", "--frames", "100",
                              "--fixed-dt", "0.02", "--seed", "1", "--data-dir", dir.string(),
                              "--input-script", SIEGE_FIXTURES_DIR "/gameplay/BackKey.txt",
                              "--stats", (dir / "stats.json").string(), "--log-level", "warning"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.stats.is_object()) << run.output;
    // Frames 31 to 60 stand still: 70 of the 100 frames count as game time.
    EXPECT_NEAR(run.stats["game_seconds"].get<double>(), 70 * 0.02, 0.021);
    EXPECT_NEAR(run.stats["unscaled_seconds"].get<double>(), 100 * 0.02, 1e-3);
    EXPECT_EQ(run.stats["session_states"], nlohmann::json::parse(R"(["Playing"])"));
    EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
