// Comparing a cloud copy with the local progress, the cloud record and replacing the file.
#include <gtest/gtest.h>

#include <optional>

#include "StoreTestFixture.h"
#include "support/DeepJson.h"

namespace Core::Managers::GameState {
namespace {

using namespace std::chrono_literals;

class CloudSaveTest : public test::StoreFixture {
protected:
    void SetUp() override {
        MakeStore().LoadState();
        playtime.Restore(SaveRecord::Of(PlaytimeSaveState{1, 250.0f}));
    }

    // Runs the comparison; the callback's answer, or none when it was not called.
    std::optional<bool> Compare(std::string_view cloudText) {
        std::optional<bool> answer;
        int calls = 0;
        store->CompareCloudSaveWithLocal(test::Bytes(cloudText), [&](bool result) {
            answer = result;
            ++calls;
        });
        EXPECT_LE(calls, 1);
        return answer;
    }
};

TEST_F(CloudSaveTest, ComparesByPlayTime) {
    struct Row {
        const char* name;
        const char* cloudPlayTime;
        std::optional<bool> answer;
        const char* cloudAge;
        bool conflict;
    };
    const Row rows[] = {
        {"LocalAhead", "100", false, "Cloud save age: 0:01:40", false},
        {"Equal", "250.0", std::nullopt, "Cloud save age: 0:04:10", true},
        {"CloudAhead", "3723.25", std::nullopt, "Cloud save age: 1:02:03.25", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        store->RemoveCloudSyncInfo();
        engine::log::Capture capture;
        EXPECT_EQ(Compare(test::SaveText(1700000000, row.cloudPlayTime)), row.answer);
        EXPECT_TRUE(capture.Contains(row.cloudAge));
        EXPECT_TRUE(capture.Contains("Local save age: 0:04:10"));
        EXPECT_EQ(capture.Contains("Showing cloud save conflict window"), row.conflict);
        ASSERT_TRUE(store->CloudSaveInfoReady());
        EXPECT_EQ(FormatDateTime(store->CloudSaveSyncDate()), "2023-11-14T22:13:20Z");
    }
    EXPECT_EQ(store->CloudSavePlayTime(), 3723250ms);
}

TEST_F(CloudSaveTest, UnusableCloudDataAnswersFalseAndRecordsNothing) {
    struct Row {
        const char* name;
        std::string text;
        const char* warning;  // null when the failure is an error instead
    };
    const Row rows[] = {
        {"Empty", "", "Cloud data was not deserialized correctly"},
        {"NotJson", "\x01\x02garbage", "Cloud data was not deserialized correctly"},
        {"WrongKind", test::SaveText(1, "[]"), "Cloud data was not deserialized correctly"},
        {"NestedTooDeep", R"({"PlaytimeManager":)" + ::test::NestedObjects() + "}",
         "Cloud data was not deserialized correctly"},
        {"EmptyObject", "{}", "Cloud data does not contain playtime data, probably malformed"},
        {"HeaderOnly", std::string("{") + test::kHeader + "}",
         "Cloud data does not contain playtime data, probably malformed"},
        {"HeartbeatOutOfRange", test::SaveText(9223372036854775807, "1"), nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::log::Capture capture;
        EXPECT_EQ(Compare(row.text), std::optional<bool>(false));
        if (row.warning) {
            EXPECT_TRUE(capture.Contains(row.warning));
        } else {
            ASSERT_FALSE(capture.Lines().empty());
            EXPECT_EQ(capture.Lines().back().level, engine::LogLevel::Error);
        }
        EXPECT_FALSE(store->CloudSaveInfoReady());
    }
    // No callback at all is fine too.
    store->CompareCloudSaveWithLocal(test::Bytes("{}"), {});
}

TEST_F(CloudSaveTest, KeepsTheCloudRecordUntilRemoved) {
    EXPECT_FALSE(store->CloudSaveInfoReady());
    EXPECT_EQ(store->CloudSavePlayTime(), TimeSpan::zero());
    EXPECT_EQ(store->CloudSaveSyncDate(), kMinDateTime);

    const DateTime before = UtcNow();
    store->UpdateCloudSyncInfo(90s);
    EXPECT_TRUE(store->CloudSaveInfoReady());
    EXPECT_EQ(store->CloudSavePlayTime(), 90s);
    EXPECT_GE(store->CloudSaveSyncDate(), before);
    EXPECT_LE(store->CloudSaveSyncDate(), UtcNow());

    store->UpdateCloudSyncInfo(5s, kMaxDateTime);
    EXPECT_EQ(store->CloudSaveSyncDate(), kMaxDateTime);
    store->RemoveCloudSyncInfo();
    EXPECT_FALSE(store->CloudSaveInfoReady());
    EXPECT_EQ(store->CloudSavePlayTime(), TimeSpan::zero());
}

TEST_F(CloudSaveTest, TheSyncStateGoesIntoTheNextSave) {
    EXPECT_FALSE(store->CloudSaveSyncState());
    store->UpdateCloudSyncState(true);
    EXPECT_TRUE(store->CloudSaveSyncState());
    EXPECT_FALSE(ReadHeader().LastCloudSyncState);
    store->OnBackgrounding();
    EXPECT_TRUE(ReadHeader().LastCloudSyncState);

    store->RemoveSaveState();
    store->UpdateCloudSyncState(false);  // without a header: nothing to set
    engine::log::Capture capture;
    EXPECT_FALSE(store->CloudSaveSyncState());
    EXPECT_FALSE(capture.Lines().empty());
}

TEST_F(CloudSaveTest, OverridingWritesTheBytesAsTheyAreAndReloadsNothing) {
    const GameStateInfo header = *store->CurrentGameStateInfo();
    const std::string cloud = "{\"any bytes\":\xC3\xA9}\n";
    engine::log::Capture capture;
    store->OverrideLocalSaveState(test::Bytes(cloud));
    EXPECT_EQ(FileText(), cloud);
    EXPECT_TRUE(capture.Contains("Game state data saved to file"));
    bool timed = false;
    for (const auto& text : capture.Texts())
        timed |= text.rfind("Game state overriden in ", 0) == 0;
    EXPECT_TRUE(timed);
    EXPECT_EQ(*store->CurrentGameStateInfo(), header);
    EXPECT_EQ(playtime.PlayTime(), 250.0f);
    EXPECT_EQ(test::OtherNames(folder), std::vector<std::string>{});
}

TEST_F(CloudSaveTest, AFailedOverrideLeavesWhatWasThere) {
    std::filesystem::remove(File());
    std::filesystem::create_directories(File());
    engine::log::Capture capture;
    store->OverrideLocalSaveState(test::Bytes("{}"));
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_EQ(capture.Lines().back().level, engine::LogLevel::Error);
    EXPECT_FALSE(capture.Contains("Game state data saved to file"));
    EXPECT_TRUE(std::filesystem::is_directory(File()));
}

}  // namespace
}  // namespace Core::Managers::GameState
