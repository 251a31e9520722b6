// The game state store: loading, fresh games, saving on backgrounding and quitting, failures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <stdexcept>

#include "StoreTestFixture.h"
#include "support/DeepJson.h"
#include "support/FileSizeLimit.h"
#include "support/RowName.h"

namespace Core::Managers::GameState {
namespace {

using namespace std::chrono_literals;
using test::StoreFixture;

size_t CountContaining(const engine::log::Capture& capture, std::string_view part) {
    size_t count = 0;
    for (const auto& line : capture.Lines()) {
        if (line.text.find(part) != std::string::npos)
            ++count;
    }
    return count;
}

bool HasError(const engine::log::Capture& capture) {
    for (const auto& line : capture.Lines()) {
        if (line.level == engine::LogLevel::Error)
            return true;
    }
    return false;
}

class GameStateManagerTest : public StoreFixture {};

// Logged, followed by the file's path, whenever a save is refused to keep a file that could
// not be read.
const std::string kNotSaved = "Game state not saved, to keep the file that could not be read: ";

TEST_F(GameStateManagerTest, FirstStartWritesAFreshGameAtOnce) {
    auto& manager = MakeStore();
    engine::log::Capture capture;
    const DateTime before = UtcNow();
    ASSERT_TRUE(manager.LoadState());
    const DateTime after = UtcNow();

    std::vector<std::string> lines = capture.Texts();
    ASSERT_GE(lines.size(), 5u);
    lines.resize(5);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Looking for game state",
                         "Looking for save state in path:" + File().string(),
                         "Game state file not found",
                         "Initializing new game state",
                         "Saving game state",
                     }));
    for (const char* line : {"Flushing game state to disk", "Game state data saved to file"}) {
        EXPECT_TRUE(capture.Contains(line)) << line;
    }
    EXPECT_EQ(CountContaining(capture, "Game state saved in "), 1u);
    EXPECT_EQ(CountContaining(capture, "Game state flushed to disk in "), 1u);
    EXPECT_FALSE(HasError(capture));

    const std::string text = FileText();
    EXPECT_TRUE(std::regex_match(text, test::WholeFilePattern())) << text;
    EXPECT_EQ(text.rfind(R"({"PlaytimeManager":{"LastHeartbeat":0,"PlayTime":0.0},)", 0), 0u)
        << text;
    const GameStateInfo header = ReadHeader();
    EXPECT_EQ(header, *manager.CurrentGameStateInfo());
    EXPECT_EQ(header.Version, "1.2.3");
    EXPECT_FALSE(header.PlayThroughId.IsEmpty());
    EXPECT_FALSE(header.LastCloudSyncState);
    for (DateTime date : {header.InstallationDate, header.Timestamp, header.LastCloudSyncDate}) {
        EXPECT_GE(date, before);
        EXPECT_LE(date, after);
    }
    EXPECT_EQ(test::OtherNames(folder), std::vector<std::string>{});
}

// Files that hold no usable saved game: each is kept beside the save, in place of an older
// one kept there, and replaced by a fresh game; the services' entries it may hold are not
// applied.
struct UnusableRow {
    const char* name;
    std::string text;
    std::string line;  // logged when the file is turned down
};

class UnusableFileTest : public StoreFixture, public ::testing::WithParamInterface<UnusableRow> {};

TEST_P(UnusableFileTest, IsKeptAsideAndReplacedByAFreshGame) {
    const UnusableRow& row = GetParam();
    const auto kept = folder.Path() / "state.bin.unreadable";
    test::WriteFile(kept, "kept from an earlier start");
    test::WriteFile(File(), row.text);
    auto& manager = MakeStore();
    engine::log::Capture capture;
    ASSERT_TRUE(manager.LoadState());

    EXPECT_EQ(test::ReadFile(kept), row.text);
    EXPECT_TRUE(capture.Contains("Unusable game state file kept as " + kept.string()));
    EXPECT_EQ(test::OtherNames(folder), std::vector<std::string>{"state.bin.unreadable"});
    EXPECT_TRUE(capture.Contains("Game state file found"));
    EXPECT_TRUE(capture.Contains(row.line)) << row.line;
    EXPECT_TRUE(capture.Contains("Initializing new game state"));
    EXPECT_FALSE(capture.Contains("Applying state to the game"));
    EXPECT_EQ(playtime.LastHeartbeat(), 0);
    EXPECT_EQ(playtime.PlayTime(), 0.0f);
    const std::string text = FileText();
    EXPECT_TRUE(std::regex_match(text, test::WholeFilePattern())) << text;
    EXPECT_NE(ReadHeader().PlayThroughId.ToString(), test::kKnownId);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableFileTest,
    ::testing::Values(
        UnusableRow{"Empty", "", "Game state was not deserialized correctly"},
        UnusableRow{"NotJson", "state of the art", "Game state was not deserialized correctly"},
        UnusableRow{"WrongKind", test::SaveText(5, "{}"),
                    "Game state was not deserialized correctly"},
        UnusableRow{"NestedTooDeep", R"({"Foo":)" + ::test::NestedArrays() + "}",
                    "Game state was not deserialized correctly"},
        UnusableRow{"EmptyObject", "{}", "Game state info not found in save file"},
        UnusableRow{"EntriesWithoutHeader",
                    R"({"PlaytimeManager":{"LastHeartbeat":50,"PlayTime":9.5}})",
                    "Game state info not found in save file"},
        UnusableRow{
            "NullHeader",
            R"({"PlaytimeManager":{"LastHeartbeat":50,"PlayTime":9.5},"GameStateInfo":null})",
            "Game state info was not deserialized correctly"}),
    ::test::RowName{});

TEST_F(GameStateManagerTest, AnUnreadableFileIsDumpedInDevelopmentBuilds) {
    test::WriteFile(File(), "{oops");
    auto& manager = MakeStore();
    engine::log::Capture capture;
    manager.LoadState();
    EXPECT_TRUE(capture.Contains("File dump: {oops"));
    EXPECT_TRUE(HasError(capture));
}

TEST_F(GameStateManagerTest, AValidFileIsAppliedAndNotRewritten) {
    const std::string saved = test::SaveText(1700000000, "42.5");
    test::WriteFile(File(), saved);
    auto& manager = MakeStore();
    engine::log::Capture capture;
    ASSERT_TRUE(manager.LoadState());

    EXPECT_TRUE(capture.Contains("Applying state to the game"));
    EXPECT_EQ(CountContaining(capture, "Game state applied in "), 1u);
    EXPECT_EQ(CountContaining(capture, "Game state loaded in "), 1u);
    EXPECT_FALSE(capture.Contains("Initializing new game state"));
    EXPECT_EQ(CountContaining(capture, "migrated"), 0u);
    EXPECT_EQ(playtime.LastHeartbeat(), 1700000000);
    EXPECT_EQ(playtime.PlayTime(), 42.5f);
    EXPECT_EQ(manager.CurrentGameStateInfo()->PlayThroughId.ToString(), test::kKnownId);
    EXPECT_EQ(FileText(), saved);
}

TEST_F(GameStateManagerTest, AnyMemberOrderIsReadAndTheNextSaveWritesTheCurrentOnes) {
    test::WriteFile(
        File(), std::string("{") + test::kHeader +
                    R"(,"Retired":{"x":1},"PlaytimeManager":{"PlayTime":3,"LastHeartbeat":9}})");
    auto& manager = MakeStore();
    engine::log::Capture capture;
    ASSERT_TRUE(manager.LoadState());
    EXPECT_TRUE(capture.Contains("No matching type for Retired found, probably bad setup"));
    EXPECT_EQ(playtime.LastHeartbeat(), 9);
    EXPECT_EQ(test::Keys(*manager.CurrentGameStateData()),
              (std::vector<std::string>{"GameStateInfo", "PlaytimeManager"}));

    FireGameLoaded();
    backgrounding.Invoke();
    const std::string text = FileText();
    EXPECT_TRUE(std::regex_match(text, test::WholeFilePattern())) << text;
    EXPECT_EQ(text.find("Retired"), std::string::npos);
    EXPECT_EQ(text.rfind(R"({"PlaytimeManager":{"LastHeartbeat":9,"PlayTime":3.0},)", 0), 0u)
        << text;
}

TEST_F(GameStateManagerTest, BackgroundingSavesOnlyAfterTheGameIsLoaded) {
    auto& manager = MakeStore();
    manager.LoadState();
    const GameStateInfo first = ReadHeader();
    engine::log::Capture capture;

    backgrounding.Invoke();
    quit.Invoke();
    EXPECT_TRUE(capture.Lines().empty());

    FireGameLoaded();
    FireGameLoaded();  // a second signal must not double the handlers
    backgrounding.Invoke();
    const GameStateInfo second = ReadHeader();
    backgrounding.Invoke();
    const GameStateInfo third = ReadHeader();
    EXPECT_EQ(capture.Count("Game is minimizing, saving data"), 2u);
    EXPECT_EQ(capture.Count("Game data saved"), 2u);
    EXPECT_EQ(capture.Count("Flushing game state to disk"), 2u);
    for (const GameStateInfo& later : {second, third}) {
        EXPECT_EQ(later.PlayThroughId, first.PlayThroughId);
        EXPECT_EQ(later.InstallationDate, first.InstallationDate);
    }
    EXPECT_GT(second.Timestamp, first.Timestamp);
    EXPECT_GT(third.Timestamp, second.Timestamp);
}

TEST_F(GameStateManagerTest, AFaultyListenerAheadOfTheStoreDoesNotKeepItFromSaving) {
    // Subscribed before the store, so its turn comes first in every delivery.
    bus.Subscribe<Signals::GameLoadedSignal>(
        this, [](const Signals::GameLoadedSignal&) { throw std::runtime_error("listener broke"); });
    auto& manager = MakeStore();
    manager.LoadState();
    engine::log::Capture capture;

    FireGameLoaded();
    backgrounding.Invoke();

    EXPECT_TRUE(HasError(capture));
    EXPECT_EQ(CountContaining(capture, "listener broke"), 1u);
    EXPECT_EQ(capture.Count("Game data saved"), 1u) << "the store still heard the game load";
}

TEST_F(GameStateManagerTest, QuittingSavesLikeBackgrounding) {
    auto& manager = MakeStore();
    manager.LoadState();
    FireGameLoaded();
    playtime.Restore(SaveRecord::Of(PlaytimeSaveState{77, 12.0f}));
    engine::log::Capture capture;
    quit.Invoke();
    EXPECT_TRUE(capture.Contains("Game is minimizing, saving data"));
    EXPECT_NE(FileText().find(R"("LastHeartbeat":77,"PlayTime":12.0)"), std::string::npos);
}

TEST_F(GameStateManagerTest, SaveSignalWritesOnlyWhenAskedToPersist) {
    auto& manager = MakeStore();
    manager.LoadState();
    FireGameLoaded();
    playtime.Restore(SaveRecord::Of(PlaytimeSaveState{5, 1.0f}));
    const std::string before = FileText();
    engine::log::Capture capture;

    bus.Fire(Signals::SaveGameSignal(false));
    EXPECT_TRUE(capture.Contains("Saving game state"));
    EXPECT_EQ(FileText(), before);
    const auto* snapshot = manager.CurrentGameStateData()->Find("PlaytimeManager");
    EXPECT_EQ(snapshot->As<PlaytimeSaveState>()->LastHeartbeat, 5);

    backgrounding.Invoke();
    EXPECT_EQ(capture.Count("Flushing game state to disk"), 1u);
    bus.Fire(Signals::SaveGameSignal());
    EXPECT_EQ(capture.Count("Flushing game state to disk"), 2u);
    EXPECT_NE(FileText().find(R"("LastHeartbeat":5,)"), std::string::npos);
}

TEST_F(GameStateManagerTest, DisposeEndsEverySubscriptionAndWritesNothing) {
    auto& manager = MakeStore();
    manager.LoadState();
    FireGameLoaded();
    manager.Dispose();
    manager.Dispose();  // ending absent subscriptions is no error
    engine::log::Capture capture;
    backgrounding.Invoke();
    quit.Invoke();
    bus.Fire(Signals::SaveGameSignal());
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(backgrounding.Count(), 0u);
    EXPECT_EQ(quit.Count(), 0u);
}

TEST_F(GameStateManagerTest, AServiceThatFailsToRestoreDoesNotStopTheOthers) {
    struct Broken : test::FakePlaytimeService {
        std::string_view EntryKey() const override { return "Broken"; }
        void Restore(const SaveRecord&) override { throw std::runtime_error("boom"); }
    } broken;
    test::WriteFile(File(),
                    R"({"Broken":{"LastHeartbeat":1},)" + test::SaveText(33, "2.0").substr(1));
    auto& manager = MakeStore({&broken});
    engine::log::Capture capture;
    ASSERT_TRUE(manager.LoadState());
    EXPECT_TRUE(capture.Contains("Error occurred when applying save data boom"));
    EXPECT_EQ(playtime.LastHeartbeat(), 33);
}

TEST_F(GameStateManagerTest, ServicesMustHaveDistinctEntryKeys) {
    test::FakePlaytimeService samePlaytimeKey;
    struct ClaimsHeader : test::FakePlaytimeService {
        std::string_view EntryKey() const override { return "GameStateInfo"; }
    } claimsHeader;
    EXPECT_THROW(MakeStore({&samePlaytimeKey}), std::invalid_argument);
    EXPECT_THROW(MakeStore({&claimsHeader}), std::invalid_argument);
}

TEST_F(GameStateManagerTest, OlderLayoutsAreMigratedAndRewrittenAtTheCurrentVersion) {
    Migrations::MigrationManager nextLayout({&migrationTo1}, 1);
    test::WriteFile(File(), test::SaveText(3, "1.5"));
    GameStateManager manager({&playtime}, backgrounding, quit, nextLayout, playtime, bus,
                             {folder.Path(), "1.2.3", true});
    manager.Initialize();
    engine::log::Capture capture;
    ASSERT_TRUE(manager.LoadState());
    EXPECT_EQ(CountContaining(capture, "Game state was migrated from V0 to V1 in "), 1u);
    EXPECT_EQ(manager.CurrentGameStateInfo()->CurrentGameVersion, 0);
    EXPECT_EQ(playtime.LastHeartbeat(), 3);

    manager.OnBackgrounding();
    EXPECT_EQ(ReadHeader().CurrentGameVersion, 1);
    manager.Dispose();
}

TEST_F(GameStateManagerTest, RemovingTheSaveForgetsItUntilANewGameExists) {
    auto& manager = MakeStore();
    EXPECT_TRUE(manager.GetSaveStateBytes().empty());
    manager.LoadState();
    const std::string text = FileText();
    const auto bytes = manager.GetSaveStateBytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);

    FireGameLoaded();
    manager.RemoveSaveState();
    EXPECT_FALSE(manager.GameStateExists());
    EXPECT_FALSE(std::filesystem::exists(File()));
    engine::log::Capture capture;
    backgrounding.Invoke();
    EXPECT_TRUE(capture.Contains("Game state does not exists, cannot save"));
    EXPECT_FALSE(capture.Contains("Flushing game state to disk"));
    EXPECT_FALSE(std::filesystem::exists(File()));
    manager.RemoveSaveState();  // nothing left to delete
}

// Failed writes: the error is logged, the game goes on, and whatever was on disk stays.
TEST_F(GameStateManagerTest, AMissingDataFolderIsLoggedAndNothingIsCreated) {
    const auto missing = folder.Path() / "missing";
    auto& manager = MakeStore({}, missing);
    engine::log::Capture capture;
    ASSERT_TRUE(manager.LoadState());
    EXPECT_TRUE(HasError(capture));
    EXPECT_FALSE(capture.Contains("Game state data saved to file"));
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_TRUE(manager.GameStateExists());
}

TEST_F(GameStateManagerTest, ADataFolderThatIsAFileIsLoggedAndLeftAlone) {
    const auto notAFolder = folder.Path() / "data";
    test::WriteFile(notAFolder, "keep me");
    auto& manager = MakeStore({}, notAFolder);
    engine::log::Capture capture;
    ASSERT_TRUE(manager.LoadState());
    EXPECT_TRUE(HasError(capture));
    EXPECT_EQ(test::ReadFile(notAFolder), "keep me");
}

TEST_F(GameStateManagerTest, ASaveFileNameTakenByAFolderIsLoggedAndLeftAlone) {
    std::filesystem::create_directories(File());
    test::WriteFile(File() / "inside", "kept");
    auto& manager = MakeStore();
    engine::log::Capture capture;
    ASSERT_TRUE(manager.LoadState());
    EXPECT_TRUE(capture.Contains("Could not read " + File().string() + ": a folder, not a file"));
    EXPECT_TRUE(capture.Contains(kNotSaved + File().string()));
    EXPECT_EQ(test::ReadFile(File() / "inside"), "kept");
}

// A save that is there but cannot be read now may read again at the next start, so nothing
// is written over it: the game goes on with a fresh state in memory and saves nothing.
struct UnreadableRow {
    const char* name;
    void (*make)(const std::filesystem::path& file);
    void (*undo)(const std::filesystem::path& file);  // so the test can look at it again
    bool needsAnOrdinaryUser;                         // root reads every file
};

class UnreadableFileTest : public StoreFixture,
                           public ::testing::WithParamInterface<UnreadableRow> {};

TEST_P(UnreadableFileTest, IsNeverWrittenOver) {
    const UnreadableRow& row = GetParam();
    if (row.needsAnOrdinaryUser && ::geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its permissions";
    row.make(File());
    auto kind = std::filesystem::symlink_status(File()).type();
    auto& manager = MakeStore();
    engine::log::Capture capture;
    ASSERT_TRUE(manager.LoadState());
    FireGameLoaded();
    backgrounding.Invoke();

    EXPECT_TRUE(manager.GameStateExists());
    EXPECT_EQ(CountContaining(capture, "Could not read " + File().string() + ": "), 1u);
    EXPECT_TRUE(
        capture.Contains("Game state file is left as it is; this session will not be "
                         "saved over it"));
    EXPECT_EQ(capture.Count(kNotSaved + File().string()), 2u);  // the fresh game and the save
    EXPECT_FALSE(capture.Contains("Flushing game state to disk"));
    EXPECT_EQ(std::filesystem::symlink_status(File()).type(), kind);
    EXPECT_EQ(test::OtherNames(folder), std::vector<std::string>{});
    row.undo(File());
    if (kind == std::filesystem::file_type::regular) {
        EXPECT_EQ(FileText(), test::SaveText(1700000000, "42.5"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFileTest,
    ::testing::Values(UnreadableRow{"LinkToItself",
                                    [](const std::filesystem::path& file) {
                                        std::filesystem::create_symlink(file.filename(), file);
                                    },
                                    [](const std::filesystem::path&) {}, false},
                      UnreadableRow{
                          "NoPermission",
                          [](const std::filesystem::path& file) {
                              test::WriteFile(file, test::SaveText(1700000000, "42.5"));
                              std::filesystem::permissions(file, std::filesystem::perms::none);
                          },
                          [](const std::filesystem::path& file) {
                              std::filesystem::permissions(file, std::filesystem::perms::owner_all);
                          },
                          true}),
    ::test::RowName{});

TEST_F(GameStateManagerTest, AWriteThatFailsPartWayKeepsThePreviousSave) {
    const std::string saved = test::SaveText(1700000000, "42.5");
    test::WriteFile(File(), saved);
    auto& manager = MakeStore();
    manager.LoadState();
    FireGameLoaded();

    // A file size limit below the save's size makes the write fail part way, like a full disk.
    engine::log::Capture capture;
    {
        ::test::FileSizeLimit limit(64);
        ASSERT_TRUE(limit.set());
        backgrounding.Invoke();
    }

    EXPECT_GE(CountContaining(capture, "Could not write " + File().string()), 1u);
    EXPECT_TRUE(capture.Contains("Game data saved"));  // the game goes on
    EXPECT_EQ(FileText(), saved);
    EXPECT_EQ(test::OtherNames(folder), std::vector<std::string>{});
}

}  // namespace
}  // namespace Core::Managers::GameState
