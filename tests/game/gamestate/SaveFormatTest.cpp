// Written forms of the save file: date-times, identifiers, floats and whole files.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>

#include "Core/Managers/GameState/DateTime.h"
#include "Core/Managers/GameState/GameStateData.h"
#include "Core/Managers/GameState/GameStateInfo.h"
#include "Core/Managers/GameState/Guid.h"
#include "Core/Managers/GameState/JsonConverters/GameStateSerializer.h"
#include "Core/Managers/GameState/PlaytimeSaveState.h"
#include "SaveTestSupport.h"

namespace Core::Managers::GameState {
namespace {

using namespace std::chrono;
using JsonConverters::GameStateSerializer;

// Pins the exact text of the save format and checks that it reads back to the same values, from
// single date-times, time spans, identifiers and floats up to whole files. This helper builds UTC
// times from calendar parts plus ticks of 100 ns, which the date tests use as expected values. The
// whole-file tests put records into a GameStateData, serialize it and compare the text character
// by character, then deserialize it. The last tests cover the container itself: its order, typed
// access and the lookup of play time and heartbeat.
DateTime At(int y, unsigned m, unsigned d, int hh, int mm, int ss, std::int64_t ticks = 0) {
    return DateTime{sys_days{year{y} / month{m} / day{d}}.time_since_epoch()} + hours{hh} +
           minutes{mm} + seconds{ss} + Ticks{ticks};
}

TEST(DateTimeTextTest, WritesUtcWithTrimmedFraction) {
    struct Row {
        DateTime value;
        const char* text;
    };
    // Fractions have up to seven digits with trailing zeros dropped: 1'200'000 ticks are 0.12 s,
    // and a zero fraction loses its point too. The 1969 row lies before the epoch, where the count
    // is negative but the fraction must still be written as a positive part of the second.
    const Row rows[] = {
        {kMinDateTime, "0001-01-01T00:00:00Z"},
        {kMaxDateTime, "9999-12-31T23:59:59.9999999Z"},
        {DateTime{}, "1970-01-01T00:00:00Z"},
        {At(1969, 12, 31, 23, 59, 59, 9'000'000), "1969-12-31T23:59:59.9Z"},
        {At(2024, 3, 5, 7, 8, 9, 1'234'567), "2024-03-05T07:08:09.1234567Z"},
        {At(2024, 3, 5, 7, 8, 9, 5'000'000), "2024-03-05T07:08:09.5Z"},
        {At(2024, 3, 5, 7, 8, 9, 1), "2024-03-05T07:08:09.0000001Z"},
        {At(2024, 2, 29, 0, 0, 0, 1'200'000), "2024-02-29T00:00:00.12Z"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FormatDateTime(row.value), row.text);
        DateTime back;
        ASSERT_TRUE(TryParseDateTime(row.text, back)) << row.text;
        EXPECT_EQ(back, row.value) << row.text;
    }
}

TEST(DateTimeTextTest, ReadsOtherZonesAndRejectsBadTexts) {
    struct Row {
        const char* text;
        DateTime expected;
    };
    // A text without a zone is read as UTC. Offsets are subtracted: 09:38:09+02:30 becomes
    // 07:08:09, and 23:08:09-08:00 becomes 07:08:09 on the next day. Digits past the seventh are
    // cut, not rounded, so .123456789 gives 1'234'567 ticks.
    const Row good[] = {
        {"2024-03-05T07:08:09", At(2024, 3, 5, 7, 8, 9)},
        {"2024-03-05T09:38:09+02:30", At(2024, 3, 5, 7, 8, 9)},
        {"2024-03-04T23:08:09-08:00", At(2024, 3, 5, 7, 8, 9)},
        {"2024-03-05T07:08:09.123456789Z", At(2024, 3, 5, 7, 8, 9, 1'234'567)},
        {"2024-03-05T07:08:09.1Z", At(2024, 3, 5, 7, 8, 9, 1'000'000)},
    };
    for (const Row& row : good) {
        DateTime value;
        ASSERT_TRUE(TryParseDateTime(row.text, value)) << row.text;
        EXPECT_EQ(value, row.expected) << row.text;
    }
    // Besides malformed texts, this holds dates the calendar lacks, such as 29 February 2023, and
    // texts whose offset carries them out of range: 0001-01-01T00:00:00+01:00 would be an hour
    // before the earliest date-time.
    const char* bad[] = {
        "",
        "2024-03-05",
        "2023-02-29T00:00:00Z",
        "2024-13-01T00:00:00Z",
        "2024-04-31T00:00:00Z",
        "2024-03-05 07:08:09Z",
        "2024-03-05T24:00:00Z",
        "2024-03-05T07:60:00Z",
        "2024-03-05T07:08:60Z",
        "2024-03-05T07:08:09.Z",
        "2024-03-05T07:08:09Zjunk",
        "2024-03-05T07:08:09+0200",
        "2024-03-05T07:08:09z",
        "0000-01-01T00:00:00Z",
        "0001-01-01T00:00:00+01:00",
        "9999-12-31T23:59:59-00:01",
        "24-03-05T07:08:09Z",
        "+2024-03-05T07:08:09Z",
    };
    for (const char* text : bad) {
        // Starts from a value none of the texts stand for, to show that a failed parse leaves the
        // output untouched.
        DateTime value = kMaxDateTime;
        EXPECT_FALSE(TryParseDateTime(text, value)) << text;
        EXPECT_EQ(value, kMaxDateTime) << text;
    }
}

TEST(TimeSpanTextTest, WritesGeneralShortForm) {
    struct Row {
        double seconds;
        const char* text;
    };
    // Seconds are rounded to whole milliseconds, so 0.0004 vanishes while 0.0005 becomes .001.
    // Days appear only when there are some, and hours are not padded: 93784 s is 1 day, 2 h, 3 min
    // and 4 s, hence 1:2:03:04.
    const Row rows[] = {
        {0, "0:00:00"},      {100, "0:01:40"},        {250, "0:04:10"},        {1.5, "0:00:01.5"},
        {0.0004, "0:00:00"}, {0.0005, "0:00:00.001"}, {3723.25, "1:02:03.25"}, {93784, "1:2:03:04"},
        {-61, "-0:01:01"},   {864000, "10:0:00:00"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FormatTimeSpan(TimeSpanFromSeconds(row.seconds)), row.text) << row.seconds;
    }
    // Neither value fits a time span. The second is close to the largest float, so a play time
    // held as a float can reach it.
    EXPECT_THROW(TimeSpanFromSeconds(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(TimeSpanFromSeconds(3.4e38), std::out_of_range);
}

TEST(GuidTest, WritesLowerCaseGroupsAndReadsTheUsualForms) {
    const char* canonical = "0123abcd-4567-89ef-0a1b-2c3d4e5f6789";
    // Accepted are upper case, 32 digits without hyphens, and braces or parentheses around the
    // hyphenated form; each is written back in the one canonical form.
    const char* forms[] = {
        "0123abcd-4567-89ef-0a1b-2c3d4e5f6789",   "0123ABCD-4567-89EF-0A1B-2C3D4E5F6789",
        "0123abcd456789ef0a1b2c3d4e5f6789",       "{0123abcd-4567-89ef-0a1b-2c3d4e5f6789}",
        "(0123abcd-4567-89ef-0a1b-2c3d4e5f6789)",
    };
    for (const char* text : forms) {
        Guid id;
        ASSERT_TRUE(Guid::TryParse(text, id)) << text;
        EXPECT_EQ(id.ToString(), canonical) << text;
    }
    // In order: empty, a digit short, a digit too many, a hyphen out of place, a letter that is
    // not hexadecimal, brackets that do not match, and a hyphen in place of a digit with the total
    // length still right.
    const char* bad[] = {
        "",
        "0123abcd-4567-89ef-0a1b-2c3d4e5f678",
        "0123abcd-4567-89ef-0a1b-2c3d4e5f6789a",
        "0123abcd-4567-89ef-0a1b2-c3d4e5f6789",
        "0123abcg-4567-89ef-0a1b-2c3d4e5f6789",
        "{0123abcd-4567-89ef-0a1b-2c3d4e5f6789)",
        "0123abcd-4567-89ef-0a1b-2c3d4e5f67-9",
    };
    for (const char* text : bad) {
        Guid id;
        EXPECT_FALSE(Guid::TryParse(text, id)) << text;
        EXPECT_TRUE(id.IsEmpty()) << text;
    }
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(GuidTest, NewIdentifiersAreRandomVersionFour) {
    Guid a = Guid::NewGuid();
    Guid b = Guid::NewGuid();
    EXPECT_NE(a, b);
    std::string text = a.ToString();
    ASSERT_EQ(text.size(), 36u);
    // Character 14 opens the third group and holds the version. Character 19 opens the fourth,
    // whose top two bits are fixed to 10, leaving 8, 9, a or b.
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
}

// Cuts the float's text out of a save with a single entry: the known prefix goes from the front
// and the two closing braces from the end. This relies on PlayTime being the last member of its
// record.
std::string PlayTimeText(float playTime) {
    GameStateData data;
    data.Set("PlaytimeManager", SaveRecord::Of(PlaytimeSaveState{0, playTime}));
    std::string text = GameStateSerializer::Serialize(data);
    const std::string prefix = R"({"PlaytimeManager":{"LastHeartbeat":0,"PlayTime":)";
    EXPECT_EQ(text.substr(0, prefix.size()), prefix);
    return text.substr(prefix.size(), text.size() - prefix.size() - 2);
}

TEST(SaveFloatTextTest, WritesShortestRoundTripText) {
    struct Row {
        float value;
        const char* text;
    };
    // Whole numbers keep a .0 so that they still read as floats. Very small and large values
    // switch to an exponent of at least two digits: 999999 is still written out, 1234567 is not.
    const Row rows[] = {
        {0.0f, "0.0"},
        {12.0f, "12.0"},
        {0.1f, "0.1"},
        {1.0f / 3, "0.33333334"},
        {123.456f, "123.456"},
        {-2.5f, "-2.5"},
        {999999.0f, "999999.0"},
        {1e-5f, "1e-05"},
        {1234567.0f, "1.234567e+06"},
        {3.4028235e38f, "3.4028235e+38"},
    };
    for (const Row& row : rows) EXPECT_EQ(PlayTimeText(row.value), row.text) << row.value;
}

TEST(SaveFloatTextTest, EveryFiniteFloatReadsBackUnchanged) {
    auto converter = test::MakeConverter();
    std::mt19937 random(1234);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns reach subnormals, negative zero and extreme exponents, which random
        // numbers from a plain range would hardly touch. Infinities and NaN turn up as well and
        // are skipped. The fixed seed makes a failure repeatable.
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(value))
            continue;
        GameStateData data;
        data.Set("PlaytimeManager", SaveRecord::Of(PlaytimeSaveState{0, value}));
        auto back =
            GameStateSerializer::Deserialize(GameStateSerializer::Serialize(data), *converter);
        ASSERT_TRUE(back.has_value());
        const auto* state = back->Find("PlaytimeManager")->As<PlaytimeSaveState>();
        ASSERT_NE(state, nullptr);
        // Comparing bits tells -0.0 from 0.0, which == would treat as equal.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(state->PlayTime),
                  std::bit_cast<std::uint32_t>(value))
            << PlayTimeText(value);
    }
}

TEST(SaveFileTextTest, EveryFieldRoundTripsThroughTheExactText) {
    GameStateInfo info;
    info.Version = "1.2.3";
    info.CurrentGameVersion = 0;
    info.InstallationDate = At(2023, 11, 14, 22, 13, 20, 5'000'000);
    info.Timestamp = At(2024, 1, 2, 3, 4, 5, 1);
    ASSERT_TRUE(Guid::TryParse("0123abcd-4567-89ef-0a1b-2c3d4e5f6789", info.PlayThroughId));
    info.LastCloudSyncState = true;
    info.LastCloudSyncDate = At(2023, 11, 14, 22, 13, 20);
    const PlaytimeSaveState playtime{1700000000, 123.25f};

    GameStateData data;
    data.Set("PlaytimeManager", SaveRecord::Of(playtime));
    data.Set("GameStateInfo", SaveRecord::Of(info));
    // Entries stand in the order they were set, and members in a fixed order without spaces.
    // Changing a name, the order or a number's form here changes the format of the save file.
    const std::string expected =
        R"({"PlaytimeManager":{"LastHeartbeat":1700000000,"PlayTime":123.25},)"
        R"("GameStateInfo":{"Version":"1.2.3","CurrentGameVersion":0,)"
        R"("InstallationDate":"2023-11-14T22:13:20.5Z","Timestamp":"2024-01-02T03:04:05.0000001Z",)"
        R"("PlayThroughId":"0123abcd-4567-89ef-0a1b-2c3d4e5f6789","LastCloudSyncState":true,)"
        R"("LastCloudSyncDate":"2023-11-14T22:13:20Z"}})";
    ASSERT_EQ(GameStateSerializer::Serialize(data), expected);

    auto back = GameStateSerializer::Deserialize(expected, *test::MakeConverter());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(test::Keys(*back), (std::vector<std::string>{"PlaytimeManager", "GameStateInfo"}));
    ASSERT_NE(back->Find("GameStateInfo")->As<GameStateInfo>(), nullptr);
    EXPECT_EQ(*back->Find("GameStateInfo")->As<GameStateInfo>(), info);
    ASSERT_NE(back->Find("PlaytimeManager")->As<PlaytimeSaveState>(), nullptr);
    EXPECT_EQ(*back->Find("PlaytimeManager")->As<PlaytimeSaveState>(), playtime);
    // Writing what was read must give the same bytes, so loading and saving without changes leaves
    // the text alone.
    EXPECT_EQ(GameStateSerializer::Serialize(*back), expected);
}

TEST(SaveFileTextTest, LeavesOutAbsentVersionAndEntriesWithoutRecord) {
    GameStateInfo info;  // every member at its default, no version
    GameStateData data;
    // An entry with an empty record is left out altogether, while in the header only the missing
    // version is dropped; the other members are written with their defaults.
    data.Set("PlaytimeManager", SaveRecord());
    data.Set("GameStateInfo", SaveRecord::Of(info));
    EXPECT_EQ(
        GameStateSerializer::Serialize(data),
        R"({"GameStateInfo":{"CurrentGameVersion":0,"InstallationDate":"0001-01-01T00:00:00Z",)"
        R"("Timestamp":"0001-01-01T00:00:00Z","PlayThroughId":"00000000-0000-0000-0000-000000000000",)"
        R"("LastCloudSyncState":false,"LastCloudSyncDate":"0001-01-01T00:00:00Z"}})");
    EXPECT_EQ(GameStateSerializer::Serialize(GameStateData()), "{}");
}

TEST(GameStateDataTest, KeepsInsertionOrderAndReplacesInPlace) {
    GameStateData data;
    data.Set("B", SaveRecord::Of(PlaytimeSaveState{1, 1}));
    data.Set("A", SaveRecord::Of(PlaytimeSaveState{2, 2}));
    // Setting a key again swaps the record but keeps the place of the first Set, so B stays ahead
    // of A.
    data.Set("B", SaveRecord::Of(PlaytimeSaveState{3, 3}));
    EXPECT_EQ(test::Keys(data), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(data.Find("B")->As<PlaytimeSaveState>()->LastHeartbeat, 3);
    // Asking for the wrong record type gives null instead of reinterpreting the record.
    EXPECT_EQ(data.Find("B")->As<GameStateInfo>(), nullptr);
    EXPECT_TRUE(data.Remove("B"));
    EXPECT_FALSE(data.Remove("B"));
    EXPECT_EQ(data.Find("B"), nullptr);
}

TEST(GameStateDataTest, FindsPlaytimeAndHeartbeatOnlyInThePlaytimeRecord) {
    TimeSpan playtime;
    DateTime heartbeat;
    GameStateData data;
    EXPECT_FALSE(data.TryFindPlaytimeAndHeartbeat(playtime, heartbeat));
    EXPECT_EQ(playtime, TimeSpan::zero());
    // A default DateTime is 1970, so this shows that the failed lookup itself writes the minimum
    // into its output.
    EXPECT_EQ(heartbeat, kMinDateTime);

    data.Set("PlaytimeManager", SaveRecord::Of(GameStateInfo{}));  // a record of another type
    EXPECT_FALSE(data.TryFindPlaytimeAndHeartbeat(playtime, heartbeat));
    data.Set("PlaytimeManager", SaveRecord());
    EXPECT_FALSE(data.TryFindPlaytimeAndHeartbeat(playtime, heartbeat));

    data.Set("PlaytimeManager", SaveRecord::Of(PlaytimeSaveState{1700000000, 100.0004f}));
    ASSERT_TRUE(data.TryFindPlaytimeAndHeartbeat(playtime, heartbeat));
    // The play time is rounded to whole milliseconds: 100.0004 s becomes 100000 ms.
    EXPECT_EQ(playtime, milliseconds{100000});
    EXPECT_EQ(FormatDateTime(heartbeat), "2023-11-14T22:13:20Z");

    // A heartbeat this large cannot be expressed as a date-time, and the lookup throws instead of
    // returning false.
    data.Set("PlaytimeManager", SaveRecord::Of(PlaytimeSaveState{INT64_MAX, 1}));
    EXPECT_THROW(data.TryFindPlaytimeAndHeartbeat(playtime, heartbeat), std::out_of_range);
}

}  // namespace
}  // namespace Core::Managers::GameState
