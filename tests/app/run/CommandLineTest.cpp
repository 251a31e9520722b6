#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace {

TEST(CommandLine, AHeadlessFixedStepRunCountsItsFramesAndTime) {
    auto dir = test::FreshFolder("run");
    auto run = test::RunGame({"--headless", "--frames", "120", "--fixed-dt", "0.0166667", "--seed",
                              "1", "--data-dir", dir.string(), "--stats", (dir / "S.json").string(),
                              "--log-level", "error"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.stats.is_object()) << run.output;
    EXPECT_EQ(run.stats["frames"], 120);
    EXPECT_NEAR(run.stats["game_seconds"].get<double>(), 2.0, 0.01);
    EXPECT_NEAR(run.stats["unscaled_seconds"].get<double>(), 2.0, 0.01);
    EXPECT_EQ(run.stats["scenes_loaded"][0], "Start");
    std::filesystem::remove_all(dir);
}

TEST(CommandLine, BadOptionsGiveOneLineAndAFailure) {
    const std::vector<std::vector<std::string>> rows = {
        {"--bogus"},
        {"--frames", "-1"},
        {"--frames", "ten"},
        {"--fixed-dt", "0"},
        {"--window", "big"},
        {"--safe-area", "1,2,3"},
        {"--log-level", "loud"},
        {"--online-services", "maybe"},
        {"--screenshot", "x.png"},
        {"--input-script", "/no/such/file"},
    };
    for (auto& args : rows) {
        auto run = test::RunGame(args);
        EXPECT_NE(run.exitCode, 0) << args[0];
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1)
            << args[0] << ": " << run.output;
        EXPECT_EQ(run.output.rfind("station-siege: ", 0), 0u) << run.output;
    }
}

TEST(CommandLine, AMissingSceneFailsTheRun) {
    auto dir = test::FreshFolder("noscene");
    auto run = test::RunGame(
        {"--headless", "--frames", "2", "--data-dir", dir.string(), "--scene", "NoSuchScene"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("no scene 'NoSuchScene'"), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
