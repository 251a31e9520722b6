// The gameplay scene run as the game: the run summary shows the wallet and the wall.
#include <gtest/gtest.h>

#include <filesystem>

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
    // The player starts within reach of the field and gathers all of it within a second.
    EXPECT_EQ(run.stats["wallet"], nlohmann::json::parse(R"({"Coin": 16, "Green": 8})"));
    EXPECT_EQ(run.stats["wall_health"], 40);
    EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
