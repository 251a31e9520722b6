// Reading a whole file: its bytes exactly, or a failure that says what was in the way.
#include "engine/core/ReadWholeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

struct ReadWholeFileTest : testing::Test {
    fs::path folder = test::FolderForThisTest("read");
    ~ReadWholeFileTest() override { fs::remove_all(folder); }

    fs::path Write(const std::string& name, const std::string& bytes) {
        fs::path file = folder / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
};

TEST_F(ReadWholeFileTest, ReadsEveryByteAsStored) {
    std::string binary(
        "\0\r\n\xFF\x1A"
        "end",
        8);
    for (int i = 0; i < 200000; ++i) binary += static_cast<char>(i * 7);  // past one chunk
    engine::FileReadError error;
    auto bytes = engine::ReadWholeFile(Write("data.bin", binary), error);
    ASSERT_TRUE(bytes) << error.reason;
    EXPECT_EQ(*bytes, binary);

    auto empty = engine::ReadWholeFile(Write("empty.json", ""), error);
    ASSERT_TRUE(empty) << error.reason;
    EXPECT_EQ(*empty, "");
}

TEST_F(ReadWholeFileTest, SaysWhatStoodInTheWay) {
    fs::create_directories(folder / "sub");
    fs::path big = Write("big.bin", std::string(101, 'x'));
    struct Case {
        fs::path path;
        std::uintmax_t limit;
        engine::FileReadFailure failure;
        const char* reason;
    };
    const Case cases[] = {
        {folder / "missing.json", engine::kWholeFileLimit, engine::FileReadFailure::Missing,
         "no such file"},
        {folder / "missing" / "below.json", engine::kWholeFileLimit,
         engine::FileReadFailure::Missing, "no such file"},
        {folder / "sub", engine::kWholeFileLimit, engine::FileReadFailure::NotAFile,
         "a folder, not a file"},
        {"/dev/zero", engine::kWholeFileLimit, engine::FileReadFailure::NotAFile,
         "not a regular file"},
        {big, 100, engine::FileReadFailure::TooLarge, "larger than 100 bytes"},
    };
    for (const Case& c : cases) {
        engine::FileReadError error;
        EXPECT_FALSE(engine::ReadWholeFile(c.path, error, c.limit)) << c.path;
        EXPECT_EQ(error.failure, c.failure) << c.path;
        EXPECT_EQ(error.reason, c.reason) << c.path;
    }
    engine::FileReadError error;
    EXPECT_TRUE(engine::ReadWholeFile(big, error, 101)) << "the limit itself is allowed";
}

TEST_F(ReadWholeFileTest, AFileThatCannotBeOpenedIsNotTakenForMissing) {
    fs::path locked = Write("locked.json", "{}");
    ::chmod(locked.c_str(), 0);
    std::ifstream probe(locked);
    if (probe)
        GTEST_SKIP() << "running with rights that open any file";
    engine::FileReadError error;
    EXPECT_FALSE(engine::ReadWholeFile(locked, error));
    EXPECT_EQ(error.failure, engine::FileReadFailure::Unreadable);
    EXPECT_EQ(error.reason, "cannot be opened: Permission denied");
}

}  // namespace
