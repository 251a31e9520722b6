// The stats file is written whole or not at all, like every file the game writes: a run that
// cannot write it says so and fails, and the stats of the run before stay as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/FileSizeLimit.h"
#include "support/GameProcess.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

TEST(StatsFile, AStatsFileThatCannotBeWrittenFailsTheRunAndKeepsTheOldOne) {
    const fs::path dir = test::FreshFolder("stats");
    const fs::path stats = dir / "stats.json";
    auto Args = [&](const fs::path& target) {
        return std::vector<std::string>{"--headless",    "--frames",    "2",
                                        "--data-dir",    dir.string(),  "--stats",
                                        target.string(), "--log-level", "error"};
    };
    auto first = test::RunGame(Args(stats));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string before = test::ReadFile(stats);
    ASSERT_GT(before.size(), 32u);

    test::GameRun full;
    {
        // Inherited by the game, whose writes beyond 32 bytes then fail part-way.
        test::FileSizeLimit limit(32);
        ASSERT_TRUE(limit.set());
        full = test::RunGame(Args(stats));
    }
    EXPECT_EQ(full.exitCode, 1) << full.output;
    EXPECT_NE(full.output.find("stats file not written: Could not write " + stats.string()),
              std::string::npos)
        << full.output;
    EXPECT_EQ(test::ReadFile(stats), before);

    const fs::path missing = dir / "missing" / "stats.json";
    auto nowhere = test::RunGame(Args(missing));
    EXPECT_EQ(nowhere.exitCode, 1) << nowhere.output;
    EXPECT_NE(nowhere.output.find(missing.string()), std::string::npos) << nowhere.output;
    EXPECT_FALSE(fs::exists(dir / "missing"));

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with(".stats.json"))
            names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{}) << "a failed write left its new file behind";
    fs::remove_all(dir);
}

}  // namespace
