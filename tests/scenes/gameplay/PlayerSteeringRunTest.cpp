// The player steered in a headless run of the gameplay scene: a finger dragged on the play field
// and the W key both move it the way they point, at 6 units a second at full deflection, and
// the run summary says where it ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestPaths.h"
#include "support/GameProcess.h"
#include "support/RowName.h"

namespace {

struct SteeringRow {
    const char* name;
    const char* script;
    // Where the player stands after the run (it starts at (0, 1)).
    float x, y;
};

class PlayerSteeringRun : public ::testing::TestWithParam<SteeringRow> {};

TEST_P(PlayerSteeringRun, MovesTheWayItIsSteeredAtSixUnitsASecond) {
    const SteeringRow& row = GetParam();
    auto dir = test::FreshFolder(std::string("player-steering-") + row.name);
    auto run =
        test::RunGame({"--headless", "--scene", "Gameplay-Demo", "--frames", "100", "--fixed-dt",
                       "0.02", "--seed", "1", "--data-dir", dir.string(), "--input-script",
                       std::string(SIEGE_FIXTURES_DIR "/gameplay/") + row.script, "--stats",
                       (dir / "stats.json").string(), "--log-level", "warning"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.stats["player_position"].is_array()) << run.output;
    // Held at full deflection: 6 units a second, give or take a frame.
    EXPECT_NEAR(run.stats["player_position"][0].get<double>(), row.x, 0.13);
    EXPECT_NEAR(run.stats["player_position"][1].get<double>(), row.y, 0.13);
    EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Rows, PlayerSteeringRun,
                         ::testing::Values(SteeringRow{"DragRight", "DragRight.txt", 3, 1},
                                           SteeringRow{"HoldW", "HoldW.txt", 0, 7}),
                         test::RowName{});

}  // namespace
