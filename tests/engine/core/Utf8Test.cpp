// Encoding code points as UTF-8, at every length boundary and for values that are not
// characters.
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "support/RowName.h"

namespace {

struct Utf8Row {
    const char* name;
    char32_t codePoint;
    std::string bytes;
};

class Utf8Encoding : public testing::TestWithParam<Utf8Row> {};

TEST_P(Utf8Encoding, AppendsTheBytes) {
    const Utf8Row& row = GetParam();
    std::string out = "x";
    engine::AppendUtf8(out, row.codePoint);
    EXPECT_EQ(out, "x" + row.bytes);
}

const std::string kReplacement = "\xEF\xBF\xBD";

// clang-format off
INSTANTIATE_TEST_SUITE_P(CodePoints, Utf8Encoding, testing::Values(
    //     name                   code point   bytes
    Utf8Row{"Nul",                0x0,         std::string(1, '\0')},
    Utf8Row{"LastOneByte",        0x7F,        "\x7F"},
    Utf8Row{"FirstTwoBytes",      0x80,        "\xC2\x80"},
    Utf8Row{"PolishLAcute",       0x144,       "\xC5\x84"},
    Utf8Row{"LastTwoBytes",       0x7FF,       "\xDF\xBF"},
    Utf8Row{"FirstThreeBytes",    0x800,       "\xE0\xA0\x80"},
    Utf8Row{"BeforeSurrogates",   0xD7FF,      "\xED\x9F\xBF"},
    Utf8Row{"HighSurrogate",      0xD800,      kReplacement},
    Utf8Row{"LowSurrogate",       0xDFFF,      kReplacement},
    Utf8Row{"AfterSurrogates",    0xE000,      "\xEE\x80\x80"},
    Utf8Row{"LastThreeBytes",     0xFFFF,      "\xEF\xBF\xBF"},
    Utf8Row{"FirstFourBytes",     0x10000,     "\xF0\x90\x80\x80"},
    Utf8Row{"Emoji",              0x1F9DF,     "\xF0\x9F\xA7\x9F"},
    Utf8Row{"LastCodePoint",      0x10FFFF,    "\xF4\x8F\xBF\xBF"},
    Utf8Row{"PastTheLast",        0x110000,    kReplacement},
    Utf8Row{"LargestValue",       0xFFFFFFFF,  kReplacement}),
    test::RowName{});
// clang-format on

}  // namespace
