// The whole game run headless with nobody defending the station: the zombies break the wall,
// a finger taps the lost screen's restart button, and the lobby opens a fresh gameplay scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/GameProcess.h"

namespace {

TEST(SessionLoopRun, AFallenWallsRestartButtonLeadsThroughTheLobbyToAFreshGameplayScene) {
    auto dir = test::FreshFolder("session-loop-run");
    // A tap on the middle of the restart button every half second: during play it is a
    // press of the joystick that steers nowhere.
    auto script = dir / "taps.txt";
    {
        std::ofstream out(script);
        for (int frame = 100; frame < 5900; frame += 25)
            out << frame << " down 270 593\n" << frame + 2 << " up 270 593\n";
    }
    auto run = test::RunGame({"--headless", "--frames", "6000", "--fixed-dt", "0.02", "--seed", "2",
                              "--data-dir", dir.string(), "--input-script", script.string(),
                              "--stats", (dir / "stats.json").string(), "--log-level", "warning"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.stats.is_object()) << run.output;
    auto begins = [&](const char* key, const char* expected) {
        auto want = nlohmann::json::parse(expected);
        const auto& got = run.stats[key];
        ASSERT_TRUE(got.is_array() && got.size() >= want.size()) << key << ": " << got.dump();
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(got[i], want[i]) << key << ": " << got.dump();
    };
    begins("session_states", R"(["Playing", "Lose", "Exit", "Playing"])");
    begins("scenes_loaded", R"(["Start", "Gameplay-Demo", "Lobby", "Gameplay-Demo"])");
    begins("application_states", R"(["InitialLaunch", "Gameplay", "Lobby", "Gameplay"])");
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
