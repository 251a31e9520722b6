// The gameplay scene with nobody playing: the waves come, the zombies reach the wall and wear
// it down while the player's pistol kills some of them, and once the wall has fallen the
// session is lost and the game stands still under the lost screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameProcess.h"

namespace {

TEST(GameplayDemoWaves, ZombiesComeInWavesAndWearTheWallDownUntilTheLossStopsTheGame) {
    auto dir = test::FreshFolder("gameplay-demo-waves");
    auto run = test::RunGame({"--headless", "--scene", "Gameplay-Demo", "--frames", "9000",
                              "--fixed-dt", "0.02", "--seed", "3", "--data-dir", dir.string(),
                              "--stats", (dir / "stats.json").string(), "--log-level", "warning"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.stats.is_object()) << run.output;
    // At least the first wave (4 + 1) and the tap-to-kill straggler after 15 s.
    EXPECT_GE(run.stats["enemies_spawned"].get<int>(), 5 + 1);
    EXPECT_GT(run.stats["enemies_killed"].get<int>(), 5);
    EXPECT_LE(run.stats["wall_health"].get<int>(), 0);
    EXPECT_EQ(run.stats["session_states"], nlohmann::json::parse(R"(["Playing", "Lose"])"));
    // Game time stopped with the loss while the frames went on.
    EXPECT_LT(run.stats["game_seconds"].get<double>(),
              0.5 * run.stats["unscaled_seconds"].get<double>());
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
