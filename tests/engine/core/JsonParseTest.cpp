// Parsing outside JSON: nesting beyond the limit is malformed text, found in one pass; every
// other text is accepted or refused, and read into the same tree, as the JSON library's own
// parser does.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/BuildInfo.h"
#include "engine/core/JsonParse.h"
#include "support/DeepJson.h"
#include "support/RowName.h"

namespace {

using engine::kJsonDepthLimit;

std::string Arrays(std::size_t depth) {
    return test::NestedArrays(depth);
}

struct NestingRow {
    const char* name;
    std::string text;
    std::size_t tooDeepAt;  // npos when the nesting is within the limit
};

class JsonNesting : public ::testing::TestWithParam<NestingRow> {};

TEST_P(JsonNesting, IsFoundWhereItPassesTheLimit) {
    const NestingRow& row = GetParam();
    EXPECT_EQ(engine::FindExcessiveNesting(row.text), row.tooDeepAt);
    const bool refused = row.tooDeepAt != std::string::npos;
    EXPECT_EQ(engine::ParseJsonOrDiscarded(row.text).is_discarded(), refused);
    if (refused) {
        try {
            (void)engine::ParseJson(row.text);
            ADD_FAILURE() << "too deep a text parsed";
        } catch (const nlohmann::json::parse_error& e) {
            EXPECT_EQ(e.byte, row.tooDeepAt + 1);
            EXPECT_NE(std::string(e.what()).find(engine::ExcessiveNestingMessage()),
                      std::string::npos)
                << e.what();
        }
    } else {
        EXPECT_NO_THROW((void)engine::ParseJson(row.text));
    }
}

const std::size_t npos = std::string::npos;
const std::string kBackslashString = R"(["\\",)";

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonNesting,
    ::testing::Values(
        NestingRow{"Flat", R"({"a":[1,2,{"b":null}]})", npos},
        NestingRow{"AtTheLimit", Arrays(kJsonDepthLimit), npos},
        NestingRow{"OneLevelTooDeep", Arrays(kJsonDepthLimit + 1), kJsonDepthLimit},
        NestingRow{"ObjectsTooDeep", test::NestedObjects(kJsonDepthLimit + 1), kJsonDepthLimit * 5},
        NestingRow{"HostileArrays", Arrays(test::kHostileDepth), kJsonDepthLimit},
        NestingRow{"HostileObjects", test::NestedObjects(), kJsonDepthLimit * 5},
        NestingRow{"SiblingsDoNotAddUp",
                   "[" + Arrays(kJsonDepthLimit - 1) + "," + Arrays(kJsonDepthLimit - 1) + "]",
                   npos},
        NestingRow{"BracketsInStringsDoNotCount",
                   "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", npos},
        // The string holds one escaped backslash; the arrays after it are outside it.
        NestingRow{"AnEscapedBackslashEndsItsString",
                   kBackslashString + Arrays(kJsonDepthLimit) + "]",
                   kBackslashString.size() + kJsonDepthLimit - 1}),
    ::test::RowName{});

TEST(JsonParse, MalformedTextWithinTheLimitFails) {
    EXPECT_TRUE(engine::ParseJsonOrDiscarded("{\"a\": ]").is_discarded());
    EXPECT_THROW((void)engine::ParseJson("[1,"), nlohmann::json::parse_error);
    using Ordered = nlohmann::ordered_json;
    Ordered ordered = engine::ParseJson<Ordered>(R"({"b":1,"a":2})");
    EXPECT_EQ(ordered.begin().key(), "b");
}

// The tree types the game reads into: the plain one, the one that keeps member order and the
// save file's, whose floats are single precision.
using Plain = nlohmann::json;
using Ordered = nlohmann::ordered_json;
using SingleFloat = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                         std::int64_t, std::uint64_t, float>;

// The same types and values throughout, members in the same order.
template <class Json>
::testing::AssertionResult SameTree(const Json& a, const Json& b) {
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << a.dump() << " is not of the type of " << b.dump();
    if (a.is_object() || a.is_array()) {
        if (a.size() != b.size())
            return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
            if (a.is_object() && i.key() != j.key())
                return ::testing::AssertionFailure() << "member " << i.key() << " vs " << j.key();
            if (auto same = SameTree(*i, *j); !same)
                return same;
        }
        return ::testing::AssertionSuccess();
    }
    if (a != b)
        return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

enum class Outcome { Parsed, ParseError, OutOfRange };

template <class Json>
Outcome Throws(auto&& parse) {
    try {
        (void)parse();
    } catch (const typename Json::parse_error&) {
        return Outcome::ParseError;
    } catch (const typename Json::out_of_range&) {
        return Outcome::OutOfRange;
    }
    return Outcome::Parsed;
}

// Ours and the library's parser agree on `text`: both refuse it the same way, or both read the
// same tree.
template <class Json>
void ExpectAsTheLibraryReads(std::string_view text) {
    SCOPED_TRACE(::testing::Message() << "text: " << text);
    Outcome library = Throws<Json>([&] { return Json::parse(text); });
    Outcome ours = Throws<Json>([&] { return engine::ParseJson<Json>(text); });
    ASSERT_EQ(ours, library);
    EXPECT_EQ(engine::ParseJsonOrDiscarded<Json>(text).is_discarded(), library != Outcome::Parsed);
    if (library == Outcome::Parsed) {
        EXPECT_TRUE(SameTree(engine::ParseJson<Json>(text), Json::parse(text)));
    }
}

struct TextRow {
    const char* name;
    std::string text;
};

class JsonAsTheLibraryReads : public ::testing::TestWithParam<TextRow> {};

TEST_P(JsonAsTheLibraryReads, InEveryTreeType) {
    ExpectAsTheLibraryReads<Plain>(GetParam().text);
    ExpectAsTheLibraryReads<Ordered>(GetParam().text);
    ExpectAsTheLibraryReads<SingleFloat>(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonAsTheLibraryReads,
    ::testing::Values(
        // Read
        TextRow{"Containers", " \t\r\n{\"a\" : [ {}, [], {\"b\":[null]} ] , \"c\":{}} \n"},
        TextRow{"Literals", "[true,false,null]"}, TextRow{"LoneLiteral", "null"},
        TextRow{"Numbers", "[0,-0,7,-7,3.5,-0.25,1e3,1E-3,-1.5e+2,2e0,0.1,123456.789e-2]"},
        TextRow{"WholeNumbersAtTheEdges",
                "[9223372036854775807,9223372036854775808,18446744073709551615,"
                "-9223372036854775808]"},
        TextRow{"WholeNumbersTooLargeBecomeFloats",
                "[18446744073709551616,-9223372036854775809,1000000000000000000000000]"},
        TextRow{"FloatsAtTheEdges", "[3.4028234e38,1e39,1e-50,1.7976931348623157e308,5e-324]"},
        TextRow{"TooSmallBecomesZero", "[1e-400,-1e-400]"},
        TextRow{"Escapes", R"(["\"\\\/\b\f\n\r\t","\u0041\u00e9\u20AC\ud83d\ude00","\u0000"])"},
        TextRow{"Utf8", "[\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xef\xbf\xbf\xf4\x8f\xbf\xbf\"]"},
        TextRow{"MemberNamedTwiceKeepsTheLast", R"({"b":1,"a":2,"b":{"c":3}})"},
        // An object that grows past its first room several times, its members holding trees,
        // one of them named again after the growing.
        TextRow{"ManyMembersHoldingTrees",
                R"({"m0":{"x":[1,{"y":"z"}]},"m1":[[]],"m2":{"a":{"b":{}}},"m3":"s","m4":4,)"
                R"("m5":{"k":[true]},"m6":null,"m7":[{"q":1}],"m8":{"r":"t"},"m9":[1,2,3],)"
                R"("m10":{"u":{"v":"w"}},"m11":[],"m12":{},"m2":{"again":[1]},"m13":0})"},
        TextRow{"ByteOrderMark", "\xef\xbb\xbf{\"a\":1}"},
        TextRow{"StringsWithAndWithoutEscapes", R"({"plain":"text","mixed":"a\tb\u00e9c"})"},
        // Refused
        TextRow{"Empty", ""}, TextRow{"OnlySpace", " \n\t"}, TextRow{"Unclosed", "{\"a\":[1,2"},
        TextRow{"TrailingCommaInArray", "[1,]"}, TextRow{"TrailingCommaInObject", R"({"a":1,})"},
        TextRow{"LoneComma", "{,}"}, TextRow{"MissingComma", "[1 2]"},
        TextRow{"MissingColon", R"({"a" 1})"}, TextRow{"UnquotedName", "{a:1}"},
        TextRow{"NameNotAString", "{1:1}"}, TextRow{"LeadingZero", "01"},
        TextRow{"NegativeLeadingZero", "-01"}, TextRow{"LoneMinus", "-"},
        TextRow{"LeadingPlus", "+1"}, TextRow{"NoDigitAfterPoint", "1."},
        TextRow{"NoDigitBeforePoint", ".5"}, TextRow{"NoExponentDigits", "1e+"},
        TextRow{"NotANumber", "[NaN]"}, TextRow{"Infinity", "-Infinity"},
        TextRow{"CutLiteral", "tru"}, TextRow{"WrongLiteral", "nul1"},
        TextRow{"UnterminatedString", "\"abc"}, TextRow{"RawControlCharacter", "\"a\x01\""},
        TextRow{"RawNewlineInString", "\"a\nb\""}, TextRow{"UnknownEscape", R"("\x41")"},
        TextRow{"ShortUnicodeEscape", R"("\u12")"}, TextRow{"BadHexDigit", R"("\u12g4")"},
        TextRow{"LoneHighSurrogate", R"("\ud800")"},
        TextRow{"HighSurrogateThenLetter", R"("\ud800\u0041")"},
        TextRow{"LoneLowSurrogate", R"("\udc00")"}, TextRow{"OverlongUtf8", "\"\xc0\x80\""},
        TextRow{"EncodedSurrogate", "\"\xed\xa0\x80\""},
        TextRow{"BeyondTheLastCharacter", "\"\xf4\x90\x80\x80\""},
        TextRow{"CutUtf8", "\"\xe2\x82\""}, TextRow{"StrayContinuationByte", "\"\x80\""},
        TextRow{"TextAfterTheValue", "[1] x"}, TextRow{"TwoValues", "{} {}"},
        TextRow{"CutByteOrderMark", "\xef\xbb{}"}, TextRow{"Comment", "/* c */ {}"},
        TextRow{"NulByteInAnArray", std::string("[1,\0]", 5)},
        TextRow{"NulByteEndsTheText", std::string("{}\0 {", 5)},
        TextRow{"NumberOverflow", "[1e400]"}, TextRow{"NegativeOverflow", "{\"a\":-2e308}"}),
    ::test::RowName{});

TEST(JsonParse, EveryAssetReadsAsTheLibraryReadsIt) {
    int files = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(engine::build::kAssetsDir)) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().string());
        EXPECT_TRUE(SameTree(engine::ParseJson<Ordered>(text), Ordered::parse(text)));
        ++files;
    }
    EXPECT_GT(files, 0);
}

TEST(JsonParse, AFaultNamesItsLineAndColumn) {
    const std::string text = "{\n  \"a\": 1,\n  \"b\" 2\n}";
    try {
        (void)engine::ParseJson(text);
        ADD_FAILURE() << "a member without its colon parsed";
    } catch (const nlohmann::json::parse_error& e) {
        EXPECT_NE(std::string(e.what()).find("line 3, column 7"), std::string::npos) << e.what();
        EXPECT_EQ(e.byte, text.find('2') + 1);
    }
}

}  // namespace
