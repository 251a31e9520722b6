// Parsing outside JSON: nesting beyond the limit is malformed text, found in one pass.
#include <gtest/gtest.h>

#include <string>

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

TEST(JsonParse, MalformedTextWithinTheLimitFailsAsTheParserSays) {
    EXPECT_TRUE(engine::ParseJsonOrDiscarded("{\"a\": ]").is_discarded());
    EXPECT_THROW((void)engine::ParseJson("[1,"), nlohmann::json::parse_error);
    using Ordered = nlohmann::ordered_json;
    Ordered ordered = engine::ParseJson<Ordered>(R"({"b":1,"a":2})");
    EXPECT_EQ(ordered.begin().key(), "b");
}

}  // namespace
