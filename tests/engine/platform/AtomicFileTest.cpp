// Whole-file replacement: the new file lands whole, a failed write leaves the old one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "support/RowName.h"
#include "support/TestFiles.h"
#include "support/TestFolder.h"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

using ::test::ReadFile;

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { _folder = ::test::FolderForThisTest("atomic"); }
    void TearDown() override { fs::remove_all(_folder); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(_folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path _folder;
};

TEST_F(AtomicFileTest, ReplacesTheWholeFileAndLeavesNothingElse) {
    const fs::path target = _folder / "state.bin";
    std::string error = "stale";
    ASSERT_TRUE(WriteFileAtomically(target, "first, and rather longer", error)) << error;
    EXPECT_TRUE(error.empty());
    ASSERT_TRUE(WriteFileAtomically(target, "second", error)) << error;
    EXPECT_EQ(ReadFile(target), "second");
    ASSERT_TRUE(WriteFileAtomically(target, "", error)) << error;
    EXPECT_EQ(ReadFile(target), "");
    EXPECT_EQ(Names(), std::vector<std::string>{"state.bin"});

    // A bare file name goes to the working folder.
    const fs::path previous = fs::current_path();
    fs::current_path(_folder);
    bool bare = WriteFileAtomically("bare.json", "{}", error);
    fs::current_path(previous);
    ASSERT_TRUE(bare) << error;
    EXPECT_EQ(ReadFile(_folder / "bare.json"), "{}");
}

// Each row prepares the folder, names the target and says what must still be there after the
// failed write. Tests run as root, so permissions cannot make a write fail; these can.
struct FailureRow {
    const char* name;
    std::function<fs::path(const fs::path& folder)> prepare;
    std::function<void(const fs::path& folder)> check;
};

class AtomicFileFailureTest : public AtomicFileTest,
                              public ::testing::WithParamInterface<FailureRow> {};

TEST_P(AtomicFileFailureTest, LeavesThePreviousStateAndNoNewFile) {
    const FailureRow& row = GetParam();
    const fs::path target = row.prepare(_folder);
    const std::vector<std::string> before = Names();
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(target, std::string(4096, 'x'), error));
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    EXPECT_EQ(Names(), before);
    row.check(_folder);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, AtomicFileFailureTest,
    ::testing::Values(
        FailureRow{"MissingFolder",
                   [](const fs::path& folder) { return folder / "missing" / "state.bin"; },
                   [](const fs::path& folder) { EXPECT_FALSE(fs::exists(folder / "missing")); }},
        FailureRow{
            "ParentIsAFile",
            [](const fs::path& folder) {
                Write(folder / "data", "not a folder");
                return folder / "data" / "state.bin";
            },
            [](const fs::path& folder) { EXPECT_EQ(ReadFile(folder / "data"), "not a folder"); }},
        FailureRow{"TargetIsAFolder",
                   [](const fs::path& folder) {
                       fs::create_directories(folder / "state.bin");
                       Write(folder / "state.bin" / "keep", "kept");
                       return folder / "state.bin";
                   },
                   [](const fs::path& folder) {
                       EXPECT_EQ(ReadFile(folder / "state.bin" / "keep"), "kept");
                   }}),
    ::test::RowName{});

TEST_F(AtomicFileTest, AWriteThatFailsPartWayKeepsTheOldFile) {
    const fs::path target = _folder / "state.bin";
    Write(target, "old save");

    // Going over the file size limit makes write() fail with EFBIG instead of raising SIGXFSZ.
    struct sigaction ignore {
    }, previousAction{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previousAction);
    rlimit previousLimit{};
    getrlimit(RLIMIT_FSIZE, &previousLimit);
    rlimit small = previousLimit;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    bool written = WriteFileAtomically(target, std::string(4096, 'x'), error);
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    sigaction(SIGXFSZ, &previousAction, nullptr);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("Could not write"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(target), "old save");
    EXPECT_EQ(Names(), std::vector<std::string>{"state.bin"});
}

TEST_F(AtomicFileTest, RemovesLeftoversOfDeadWritersOnly) {
    pid_t child = fork();
    if (child == 0)
        _exit(0);
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);

    const std::string dead = ".state.bin.tmp-" + std::to_string(child) + "-3";
    const std::string alive = ".state.bin.tmp-1-0";  // pid 1 outlives the test
    const std::string own = ".state.bin.tmp-" + std::to_string(getpid()) + "-999";
    const std::string otherTarget = ".prefs.json.tmp-" + std::to_string(child) + "-0";
    const std::string unrelated = ".state.bin.tmp-notapid";
    for (const auto& name : {dead, alive, own, otherTarget, unrelated}) Write(_folder / name, "x");

    std::string error;
    ASSERT_TRUE(WriteFileAtomically(_folder / "state.bin", "new", error)) << error;
    std::vector<std::string> expected{alive, own, otherTarget, unrelated, "state.bin"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);
}

}  // namespace
}  // namespace engine::platform
