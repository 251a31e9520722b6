// The gameplay scene's traffic run as the game: the run summary counts the cars refuelled.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameProcess.h"

namespace {

TEST(TrafficRun, TheSummaryCountsTheCarsRefuelled) {
    auto dir = test::FreshFolder("traffic-run");
    // Eight seconds: the first car arrives at the pump after about two and refuels for four.
    auto run = test::RunGame({"--headless", "--scene", "Gameplay-Demo", "--frames", "400",
                              "--fixed-dt", "0.02", "--seed", "1", "--data-dir", dir.string(),
                              "--stats", (dir / "stats.json").string(), "--log-level", "warning"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.stats.is_object()) << run.output;
    EXPECT_EQ(run.stats["cars_refueled"], 1);
    // Its green flew to the resource bar, beside the field's ten the player gathered; its
    // five coins dropped by the pump lie within the player's reach and joined the field's
    // sixteen (the zombies the player shot may have dropped more).
    EXPECT_EQ(run.stats["wallet"]["Green"], 11);
    EXPECT_GE(run.stats["wallet"]["Coin"].get<int>(), 21);
    EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
