// Three minutes of the gameplay scene with nobody playing: the waves come, the zombies reach
// the wall and wear it down, and the player's pistol kills some of them.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameProcess.h"

namespace {

TEST(GameplayDemoWaves, ZombiesComeInWavesHurtTheWallAndThePistolKillsSome) {
    auto dir = test::FreshFolder("gameplay-demo-waves");
    auto run = test::RunGame({"--headless", "--scene", "Gameplay-Demo", "--frames", "9000",
                              "--fixed-dt", "0.02", "--seed", "3", "--data-dir", dir.string(),
                              "--stats", (dir / "stats.json").string(), "--log-level", "warning"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.stats.is_object()) << run.output;
    // The first wave (4 + 1), a tap-to-kill straggler every 15 s and a spitter every 30 s.
    EXPECT_GE(run.stats["enemies_spawned"].get<int>(), 5 + 12 + 6);
    EXPECT_GT(run.stats["enemies_killed"].get<int>(), 5);
    EXPECT_LT(run.stats["wall_health"].get<int>(), 40);
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
