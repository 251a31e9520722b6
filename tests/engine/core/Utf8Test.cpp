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

struct DecodeRow {
    const char* name;
    std::string bytes;
    std::string text;
};

class Utf8Decoding : public testing::TestWithParam<DecodeRow> {};

TEST_P(Utf8Decoding, ReplacesEachIllFormedPart) {
    EXPECT_EQ(engine::ValidUtf8(GetParam().bytes), GetParam().text);
}

const std::string R = kReplacement;

// One U+FFFD for each maximal part of an ill-formed sequence, as text readers decode.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Bytes, Utf8Decoding, testing::Values(
    //       name                    bytes                              text
    DecodeRow{"Empty",               "",                                ""},
    DecodeRow{"WellFormed",          "a\xC5\x84\xE2\x82\xAC\xF0\x9F\xA7\x9F", "a\xC5\x84\xE2\x82\xAC\xF0\x9F\xA7\x9F"},
    DecodeRow{"LoneContinuation",    "a\x80" "b",                       "a" + R + "b"},
    DecodeRow{"TwoContinuations",    "\x80\xBF",                         R + R},
    DecodeRow{"NeverALeadByte",      "\xC0\xC1\xF5\xFF",                   R + R + R + R},
    DecodeRow{"TruncatedTwoBytes",   "\xC3(",                            R + "("},
    DecodeRow{"TruncatedThreeBytes", "\xE2\x82(",                        R + "("},
    DecodeRow{"TruncatedFourBytes",  "\xF0\x9F\xA7",                      R},
    DecodeRow{"TruncatedAtTheEnd",   "ab\xE2",                           "ab" + R},
    DecodeRow{"OverlongThreeBytes",  "\xE0\x80\xAF",                      R + R + R},
    DecodeRow{"OverlongFourBytes",   "\xF0\x80\x80\x80",                   R + R + R + R},
    DecodeRow{"EncodedSurrogate",    "\xED\xA0\x80",                      R + R + R},
    DecodeRow{"PastTheLastCode",     "\xF4\x90\x80\x80",                   R + R + R + R},
    DecodeRow{"LastCodePoint",       "\xF4\x8F\xBF\xBF",                   "\xF4\x8F\xBF\xBF"},
    DecodeRow{"LeadAfterLead",       "\xE2\xE2\x82\xAC",                   R + "\xE2\x82\xAC"}),
    test::RowName{});
// clang-format on

}  // namespace
