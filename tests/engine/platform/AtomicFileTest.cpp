// Whole-file replacement: the new file lands whole, a failed write leaves the old one.
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "support/FileSizeLimit.h"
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

    // Going over the file size limit makes write() fail with EFBIG.
    std::string error;
    bool written = false;
    {
        ::test::FileSizeLimit limit(100);
        ASSERT_TRUE(limit.set());
        written = WriteFileAtomically(target, std::string(4096, 'x'), error);
    }

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("Could not write"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(target), "old save");
    EXPECT_EQ(Names(), std::vector<std::string>{"state.bin"});
}

// Runs `body` in a child process, for conditions a test cannot undo in its own: its exit code
// is 0 when every check held, kCannotSetUp when the system would not make the condition.
constexpr int kCannotSetUp = 77;
int InChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A failed write in the child: the old file is there as it was, nothing else is, and the
// reason is the one expected.
int FailsKeepingTheOld(const fs::path& target, const std::string& old, const std::string& reason,
                       const std::vector<std::string>& others) {
    std::string error;
    if (WriteFileAtomically(target, std::string(256 * 1024, 'x'), error)) {
        std::fprintf(stderr, "the write went through\n");
        return 1;
    }
    if (error.find(reason) == std::string::npos) {
        std::fprintf(stderr, "unexpected reason: %s\n", error.c_str());
        return 2;
    }
    if (::test::ReadFile(target) != old) {
        std::fprintf(stderr, "the old file changed\n");
        return 3;
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(target.parent_path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    if (names != others) {
        std::fprintf(stderr, "the folder holds %zu names\n", names.size());
        return 4;
    }
    return 0;
}

// A real full disk: a tiny in-memory file system of the child's own, filled to the brim.
TEST_F(AtomicFileTest, AFullDiskKeepsTheOldFile) {
    const fs::path target = _folder / "state.bin";
    int result = InChild([&] {
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", _folder.c_str(), "tmpfs", 0, "size=64k") != 0)
            return kCannotSetUp;
        Write(target, "old save");
        std::FILE* filler = std::fopen((_folder / "filler").c_str(), "wb");
        std::string block(4096, 'f');
        while (filler && std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        if (filler)
            std::fclose(filler);
        return FailsKeepingTheOld(target, "old save", "No space left on device",
                                  {"filler", "state.bin"});
    });
    if (result == kCannotSetUp)
        GTEST_SKIP() << "no private mount of a small file system allowed here";
    EXPECT_EQ(result, 0);
}

// A real denied folder: read-only, written to by a user who does not own it (a test run as
// root writes as nobody, since root may write anywhere).
TEST_F(AtomicFileTest, ADeniedFolderKeepsTheOldFile) {
    const fs::path target = _folder / "state.bin";
    Write(target, "old save");
    fs::permissions(_folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read |
                                 fs::perms::others_exec);
    int result = InChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return kCannotSetUp;
        return FailsKeepingTheOld(target, "old save", "Permission denied", {"state.bin"});
    });
    fs::permissions(_folder, fs::perms::owner_all, fs::perm_options::add);
    if (result == kCannotSetUp)
        GTEST_SKIP() << "cannot write as another user here";
    EXPECT_EQ(result, 0);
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
