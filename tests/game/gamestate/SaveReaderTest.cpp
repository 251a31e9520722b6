// Reading saved games: member order, unknown members, wrong kinds, broken text and encodings.
#include <gtest/gtest.h>

#include "Core/Managers/GameState/JsonConverters/GameStateSerializer.h"
#include "SaveTestSupport.h"
#include "engine/core/Log.h"
#include "support/DeepJson.h"
#include "support/RowName.h"

namespace Core::Managers::GameState {
namespace {

using JsonConverters::GameStateDataConverter;
using JsonConverters::GameStateSerializer;
using JsonConverters::SaveJson;

// Feeds texts and raw bytes to the deserializer and checks what comes back: data or none, which
// entries in which order, and what was logged. Most cases are rows of one table run by a
// parameterized test; the tests after it look into the records, call the converter directly and
// check the decoding of bytes to UTF-8. Unknown top-level members cost only a warning, whereas
// broken JSON or a wrong kind of value inside a known record rejects the whole save with an error.
const std::string kInfo =
    R"({"Version":"0.1.0","CurrentGameVersion":0,"InstallationDate":"2024-01-01T00:00:00Z",)"
    R"("Timestamp":"2024-01-02T00:00:00.25Z","PlayThroughId":"0123abcd-4567-89ef-0a1b-2c3d4e5f6789",)"
    R"("LastCloudSyncState":false,"LastCloudSyncDate":"2024-01-01T00:00:00Z"})";
const std::string kPlaytime = R"({"LastHeartbeat":1700000000,"PlayTime":42.5})";

// Having no data and logging an error are separate results: an empty or blank text gives no data
// but is not an error.
struct ReadRow {
    // Tells the cases apart in the test names, where gtest allows only letters, digits and
    // underscores and no duplicates.
    const char* name;
    std::string text;
    bool hasData;
    std::vector<std::string> keys;  // entries in order, when there is data
    bool logsError;
    std::vector<std::string> warnings;
};

// Puts the FF FE mark in front and a zero byte after each character, which is correct UTF-16 only
// for ASCII input.
std::string Utf16LittleEndian(std::string_view ascii) {
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// The limits sit just past what each member can hold: 9223372036854775808 is one above the largest
// 64-bit integer, 2147483648 one above the largest 32-bit one, and 1e39 is beyond a float. In an
// unknown member a number that is too large is skipped, but its syntax still counts: 01, a
// trailing comma or 1e400x reject the save.
std::vector<ReadRow> Rows() {
    const std::string noType = "No matching type for Foo found, probably bad setup";
    // For a repeated member the last value wins in the place of the first. The row's first
    // PlaytimeManager has a text as its PlayTime, which would reject the save alone, so records
    // must be converted only after the repeats are settled. A null entry keeps its key, and an
    // escaped name is matched after unescaping. Bytes that are not UTF-8 do not break the text; in
    // a name they show up in the warning as EF BF BD, the replacement character.
    return {
        {"EmptyText", "", false, {}, false, {}},
        {"BlankText", " \r\n\t", false, {}, false, {}},
        {"EmptyObject", "{}", true, {}, false, {}},
        {"NullHeader", R"({"GameStateInfo":null})", true, {"GameStateInfo"}, false, {}},
        {"UnknownMember", R"({"Foo":1})", true, {}, false, {noType}},
        {"UnknownAmongKnown",
         R"({"PlaytimeManager":)" + kPlaytime + R"(,"Foo":{"a":[1]},"GameStateInfo":)" + kInfo +
             "}",
         true,
         {"PlaytimeManager", "GameStateInfo"},
         false,
         {noType}},
        {"ReverseOrder",
         R"({"GameStateInfo":)" + kInfo + R"(,"PlaytimeManager":)" + kPlaytime + "}",
         true,
         {"GameStateInfo", "PlaytimeManager"},
         false,
         {}},
        {"SpacedAndIndented",
         "{\n  \"GameStateInfo\" : {\n  }\n}\n",
         true,
         {"GameStateInfo"},
         false,
         {}},
        {"PlayTimeIsAnObject",
         R"({"PlaytimeManager":{"LastHeartbeat":1,"PlayTime":{}}})",
         false,
         {},
         true,
         {}},
        {"PlayTimeIsText", R"({"PlaytimeManager":{"PlayTime":"12"}})", false, {}, true, {}},
        {"PlayTimeTooLarge", R"({"PlaytimeManager":{"PlayTime":1e39}})", false, {}, true, {}},
        {"HeartbeatIsFractional",
         R"({"PlaytimeManager":{"LastHeartbeat":1.5}})",
         false,
         {},
         true,
         {}},
        {"HeartbeatTooLarge",
         R"({"PlaytimeManager":{"LastHeartbeat":9223372036854775808}})",
         false,
         {},
         true,
         {}},
        {"RecordIsAnArray", R"({"PlaytimeManager":[1,2]})", false, {}, true, {}},
        {"VersionNumberIsText",
         R"({"GameStateInfo":{"CurrentGameVersion":"0"}})",
         false,
         {},
         true,
         {}},
        {"VersionNumberTooLarge",
         R"({"GameStateInfo":{"CurrentGameVersion":2147483648}})",
         false,
         {},
         true,
         {}},
        {"SyncStateIsNumber", R"({"GameStateInfo":{"LastCloudSyncState":1}})", false, {}, true, {}},
        {"BadIdentifier",
         R"({"GameStateInfo":{"PlayThroughId":"not-an-id"}})",
         false,
         {},
         true,
         {}},
        {"BadDate", R"({"GameStateInfo":{"InstallationDate":"yesterday"}})", false, {}, true, {}},
        {"NullDate", R"({"GameStateInfo":{"Timestamp":null}})", false, {}, true, {}},
        {"NumbersTooLargeInUnknownMemberAreSkipped",
         R"({"Foo":{"x":1e39,"y":[-1e400,)" + std::string(400, '9') + R"(]},"GameStateInfo":{}})",
         true,
         {"GameStateInfo"},
         false,
         {noType}},
        {"NumberTooLargeInARecord", R"({"GameStateInfo":{"Extra":1e400}})", false, {}, true, {}},
        {"BrokenNumberInUnknownMember", R"({"Foo":01,"GameStateInfo":{}})", false, {}, true, {}},
        {"BrokenListInUnknownMember",
         R"({"Foo":[1e400,],"GameStateInfo":{}})",
         false,
         {},
         true,
         {}},
        {"TextAfterANumberInUnknownMember",
         R"({"Foo":1e400x,"GameStateInfo":{}})",
         false,
         {},
         true,
         {}},
        {"RepeatedMemberKeepsItsPlaceAndTheLastValue",
         R"({"PlaytimeManager":{"PlayTime":"x"},"GameStateInfo":{},"PlaytimeManager":{}})",
         true,
         {"PlaytimeManager", "GameStateInfo"},
         false,
         {}},
        {"EscapedMemberName", R"({"Game\u0053tateInfo":{}})", true, {"GameStateInfo"}, false, {}},
        {"WrongKindInUnknownMemberIsSkipped",
         R"({"Foo":{"PlayTime":{}}})",
         true,
         {},
         false,
         {noType}},
        {"NotJson", "this is not a save", false, {}, true, {}},
        {"Truncated", R"({"PlaytimeManager":{"LastHeartbeat":17000)", false, {}, true, {}},
        {"TrailingText", "{} {}", false, {}, true, {}},
        {"TopLevelArray", "[{}]", false, {}, true, {}},
        {"TopLevelNull", "null", false, {}, true, {}},
        {"TopLevelNumber", "12", false, {}, true, {}},
        {"NestedTooDeepInUnknownMember",
         R"({"Foo":)" + ::test::NestedArrays() + "}",
         false,
         {},
         true,
         {}},
        {"NestedTooDeepInRecord",
         R"({"GameStateInfo":{"Extra":)" + ::test::NestedObjects() + "}}",
         false,
         {},
         true,
         {}},
        {"InvalidUtf8InString", "{\"Foo\":\"\xC3\x28\"}", true, {}, false, {noType}},
        {"InvalidUtf8InAName",
         "{\"Foo\xFF\":1,\"GameStateInfo\":{}}",
         true,
         {"GameStateInfo"},
         false,
         {"No matching type for Foo\xEF\xBF\xBD found, probably bad setup"}},
        {"Utf8ByteOrderMark",
         "\xEF\xBB\xBF{\"GameStateInfo\":{}}",
         true,
         {"GameStateInfo"},
         false,
         {}},
        {"Utf16ByteOrderMark",
         Utf16LittleEndian(R"({"Foo":1,"GameStateInfo":{}})"),
         true,
         {"GameStateInfo"},
         false,
         {noType}},
    };
}

class SaveReaderTest : public ::testing::TestWithParam<ReadRow> {};

TEST_P(SaveReaderTest, ReadsAsExpected) {
    const ReadRow& row = GetParam();
    // Must exist before the text is read, since the warnings and errors to check are logged during
    // that call.
    engine::log::Capture capture;
    auto data = GameStateSerializer::Deserialize(row.text, *test::MakeConverter());

    ASSERT_EQ(data.has_value(), row.hasData);
    if (data) {
        EXPECT_EQ(test::Keys(*data), row.keys);
    }
    bool loggedError = false;
    std::vector<std::string> warnings;
    // Errors are only noted as present, while warnings are compared by text, number and order.
    for (const auto& line : capture.Lines()) {
        if (line.level == engine::LogLevel::Error)
            loggedError = true;
        if (line.level == engine::LogLevel::Warning)
            warnings.push_back(line.text);
    }
    EXPECT_EQ(loggedError, row.logsError);
    EXPECT_EQ(warnings, row.warnings);
}

INSTANTIATE_TEST_SUITE_P(Texts, SaveReaderTest, ::testing::ValuesIn(Rows()), ::test::RowName{});

TEST(SaveReaderRecordsTest, MissingMembersKeepDefaultsAndNullsLeaveNoRecord) {
    // A null version counts as absent, and the unknown member inside the record is ignored
    // whatever its shape.
    auto data = GameStateSerializer::Deserialize(
        R"({"GameStateInfo":{"Version":null,"Extra":[1,{}],"LastCloudSyncState":true},)"
        R"("PlaytimeManager":null})",
        *test::MakeConverter());
    ASSERT_TRUE(data.has_value());
    const GameStateInfo* info = data->Find("GameStateInfo")->As<GameStateInfo>();
    ASSERT_NE(info, nullptr);
    // Comparing with a default header that differs in one member proves that all the others kept
    // their defaults.
    GameStateInfo expected;
    expected.LastCloudSyncState = true;
    EXPECT_EQ(*info, expected);
    // The key is there but holds no record, so code that finds an entry must still check that it
    // has a value.
    ASSERT_NE(data->Find("PlaytimeManager"), nullptr);
    EXPECT_FALSE(data->Find("PlaytimeManager")->HasValue());
}

TEST(SaveReaderRecordsTest, BytesThatAreNotUtf8ReadAsReplacementCharacters) {
    auto data = GameStateSerializer::Deserialize(
        "{\"GameStateInfo\":{\"Version\":\"1.\xC0\x80\xE2\x82\"}}", *test::MakeConverter());
    ASSERT_TRUE(data.has_value());
    const GameStateInfo* info = data->Find("GameStateInfo")->As<GameStateInfo>();
    ASSERT_NE(info, nullptr);
    // C0 can never start a character and 80 has nothing to continue, so each gives one
    // replacement; E2 82 is the start of a three-byte character cut short and gives one for both
    // bytes. That makes three.
    EXPECT_EQ(info->Version, "1.\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(SaveReaderRecordsTest, IntegerPlayTimeAndOffsetDatesAreAccepted) {
    // The members come in another order than they are written in, and the play time has no decimal
    // point. Two o'clock at +02:00 is midnight UTC.
    auto data = GameStateSerializer::Deserialize(
        R"({"PlaytimeManager":{"PlayTime":100,"LastHeartbeat":5},)"
        R"("GameStateInfo":{"Timestamp":"2024-01-01T02:00:00+02:00"}})",
        *test::MakeConverter());
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->Find("PlaytimeManager")->As<PlaytimeSaveState>()->PlayTime, 100.0f);
    EXPECT_EQ(FormatDateTime(data->Find("GameStateInfo")->As<GameStateInfo>()->Timestamp),
              "2024-01-01T00:00:00Z");
}

TEST(SaveConverterTest, MemberWithoutValueIsReportedAndSkipped) {
    SaveJson value = SaveJson::object();
    // Discarded is a state of the JSON library apart from null, so the value is built by hand and
    // given straight to the converter. Unlike a null entry, it leaves no key behind.
    value["GameStateInfo"] = SaveJson(SaveJson::value_t::discarded);
    engine::log::Capture capture;
    GameStateData data = test::MakeConverter()->ReadJson(value);
    EXPECT_TRUE(data.Empty());
    EXPECT_TRUE(capture.Contains("Parsed value for state GameStateInfo is null"));
}

TEST(SaveConverterTest, BuildsItsTypeMapInOrderAndRefusesTwiceClaimedKeys) {
    test::FakePlaytimeService first;
    test::FakePlaytimeService second;
    const GameStateDataConverter::TypeMapping header{"GameStateInfo",
                                                     &RecordType::Of<GameStateInfo>()};
    // The services' keys come first in the map, followed by the extra mappings for records without
    // a service, such as the header.
    GameStateDataConverter converter({&first}, {header});
    ASSERT_EQ(converter.TypeMap().size(), 2u);
    EXPECT_EQ(converter.TypeMap()[0].first, "PlaytimeManager");
    EXPECT_EQ(converter.TypeMap()[0].second, &RecordType::Of<PlaytimeSaveState>());
    EXPECT_EQ(converter.TypeMap()[1].first, "GameStateInfo");

    // A key may be claimed once only, whether the clash is between two services or two extra
    // mappings; otherwise the type to read an entry as would be ambiguous.
    EXPECT_THROW(GameStateDataConverter({&first, &second}, {header}), std::invalid_argument);
    EXPECT_THROW(GameStateDataConverter({&first}, {header, header}), std::invalid_argument);
}

TEST(SaveTextDecodingTest, FollowsTheByteOrderMark) {
    using namespace std::string_literals;
    struct Row {
        std::string bytes;
        std::string text;
    };
    // The s suffix keeps the zero bytes, at which a plain literal would end. FF FE 00 00 marks
    // UTF-32 but begins like the UTF-16 mark, so the longer one has to be tested first. The pair
    // D83D DE00 joins into code point 1F600, which takes four bytes in UTF-8. The last row holds
    // 110000, one past the highest code point 10FFFF, and yields a replacement character, as do a
    // lone surrogate and a leftover byte.
    const Row rows[] = {
        {"{}", "{}"},
        {"\xEF\xBB\xBF{}", "{}"},
        {"\xFF\xFE{\0}\0"s, "{}"},
        {"\xFE\xFF\0{\0}"s, "{}"},
        {"\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},  // a surrogate pair
        {"\xFF\xFE\x00\xD8{\0"s, "\xEF\xBF\xBD{"},          // a lone surrogate
        {"\xFF\xFE{\0}"s, "{\xEF\xBF\xBD"},                 // an odd byte at the end
        {"\xFF\xFE\0\0{\0\0\0"s, "{"},
        {"\0\0\xFE\xFF\0\0\0{\0\x11\0\0"s, "{\xEF\xBF\xBD"},  // beyond the last code point
    };
    for (const Row& row : rows) EXPECT_EQ(GameStateSerializer::DecodeText(row.bytes), row.text);
}

}  // namespace
}  // namespace Core::Managers::GameState
