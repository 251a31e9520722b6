#pragma once
// Runs the game binary headless for tests that look at a whole run from outside.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace test {

struct GameRun {
    int exitCode = -1;
    std::string output;  // standard error and standard output together
    nlohmann::json stats;
};

/// A fresh, empty folder under the temporary folder, removed when the test process exits
/// (SIEGE_KEEP_TEST_FILES=1 keeps it).
std::filesystem::path FreshFolder(const std::string& name);

/// Runs `station-siege` with `args` and, if "--stats FILE" is among them, reads FILE.
GameRun RunGame(const std::vector<std::string>& args);

}  // namespace test
