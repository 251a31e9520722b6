// The translation table: lookups, placeholders from the word list, broken assets, and the
// game's own translation file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Localization/Translation.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/JsonPrefetch.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "support/DeepJson.h"
#include "support/RowName.h"
#include "support/TestFolder.h"

namespace {

using Core::Localization::Language;
using Core::Localization::Translation;

// Loads translation assets from text, parsed trees, files and files read ahead, then checks what
// Translate returns for a key. Translation is used through static calls, so its table outlives a
// test, and each test loads or clears it before relying on its contents. A load replaces the table
// for one language when it succeeds and leaves the earlier one in place when it fails, with one
// logged error. The fixtures write scratch files for the loads that go through an asset database,
// and the last test runs the same lookups against the game's own file.
constexpr const char* kAsset = R"({
  "Dictionary": [
    {"Ids": "word", "En": "Word", "Pl": "Słowo"},
    {"Ids": "Cap", "En": "Capital", "Pl": "Wielka"},
    {"Ids": "empty", "En": "", "Pl": ""},
    {"Ids": "onlyEn", "En": "English only"},
    {"Ids": "nested", "En": "{{word}}", "Pl": "{{word}}"}
  ],
  "Texts": [
    {"Ids": "Welcome:Header", "En": "Hello {{word}}", "Pl": "Cześć {{word}}"},
    {"Ids": "twice", "En": "{{word}} and {{word}}", "Pl": "{{word}} i {{word}}"},
    {"Ids": "unknown:word", "En": "a {{nothing}} b", "Pl": "a {{nothing}} b"},
    {"Ids": "case:sensitive", "En": "{{cap}} vs {{Cap}}", "Pl": "{{cap}} / {{Cap}}"},
    {"Ids": "no:polish", "En": "Only English", "Pl": ""},
    {"Ids": "removes", "En": "x{{empty}}y", "Pl": "a{{onlyEn}}b"},
    {"Ids": "inserted", "En": "[{{nested}}]", "Pl": "[{{nested}}]"},
    {"Ids": "ZAŻÓŁĆ", "En": "unicode key", "Pl": "klucz"}
  ]
})";

struct LookupCase {
    const char* name;
    // An int rather than a Language, so that a row can pass a value outside the two languages: 1
    // is English, 2 is Polish, and 3 must read as English.
    int language;
    const char* key;
    const char* expected;
};

// An empty text means different things in different places. The Polish text of "onlyEn" is absent:
// looked up as a key it gives "missing_word", but as a placeholder in "a{{onlyEn}}b" it inserts
// nothing and leaves "ab". Replacement makes a single pass: "[{{nested}}]" becomes "[{{word}}]",
// and the inserted placeholder stays as it is. Keys are folded to lower case, also outside ASCII,
// while placeholder names are compared exactly, so {{cap}} does not find "Cap".
const LookupCase kLookups[] = {
    {"PlaceholderEn", 1, "welcome:header", "Hello Word"},
    {"PlaceholderPl", 2, "Welcome:Header", "Cześć Słowo"},
    {"KeyIgnoresCase", 1, "WELCOME:HEADER", "Hello Word"},
    {"SamePlaceholderTwice", 1, "twice", "Word and Word"},
    {"UnknownWord", 1, "unknown:word", "a missing_word b"},
    {"PlaceholderNamesKeepCase", 1, "case:sensitive", "missing_word vs Capital"},
    {"EmptyPolishText", 2, "no:polish", "missing_word"},
    {"EnglishOfThatEntry", 1, "no:polish", "Only English"},
    {"EmptyWordRemovesPlaceholder", 1, "removes", "xy"},
    {"AbsentWordRemovesPlaceholder", 2, "removes", "ab"},
    {"InsertedWordsNotSearchedAgain", 1, "inserted", "[{{word}}]"},
    {"WordsAreKeysToo", 1, "cap", "Capital"},
    {"WordWithoutPolishText", 2, "onlyen", "missing_word"},
    {"UnicodeKeyLowerCased", 1, "zażółć", "unicode key"},
    {"UnicodeKeyWrittenInCapitals", 2, "ZAŻÓŁĆ", "klucz"},
    {"OtherLanguageReadsEnglish", 3, "welcome:header", "Hello Word"},
    {"AbsentKeyInBrackets", 1, "Absent:KEY", "[absent:key]"},
    {"EmptyKey", 1, "", "unknown_text"},
};

class TranslationLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(TranslationLookup, GivesTheFinishedText) {
    const LookupCase& c = GetParam();
    ASSERT_TRUE(Translation::LoadFromText(kAsset, static_cast<Language>(c.language)));
    EXPECT_EQ(Translation::Translate(c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Translation, TranslationLookup, ::testing::ValuesIn(kLookups),
                         ::test::RowName{});

// Where placeholders begin and end: the shortest name of at least one character that holds no
// line break, whatever its length.
struct PlaceholderCase {
    const char* name;
    // Owned strings, because the very long rows are put together at run time.
    std::string text;
    std::string expected;
};

class PlaceholderScan : public ::testing::TestWithParam<PlaceholderCase> {};

TEST_P(PlaceholderScan, FindsTheShortestNames) {
    const PlaceholderCase& c = GetParam();
    // The extra braces make each group a list holding one object. Building the asset as a tree and
    // dumping it also escapes the line break that one row has in its text, which would be invalid
    // inside a raw JSON string.
    nlohmann::json asset = {{"Dictionary", {{{"Ids", "word"}, {"En", "Word"}}}},
                            {"Texts", {{{"Ids", "k"}, {"En", c.text}}}}};
    ASSERT_TRUE(Translation::LoadFromText(asset.dump(), Language::En));
    EXPECT_EQ(Translation::Translate("k"), c.expected);
}

// Used in a closed and an unclosed placeholder; both rows expect the ordinary result, so the
// length of a name must not make the scan fail.
const std::string kLongName(::test::kHostileDepth, 'a');

// A name needs at least one character, so in "{{}} {{word}}" the first "}}" cannot close it and
// the name becomes "}} {{word", which no word matches: the whole text turns into "missing_word".
// In "{{}}}" the name is "}" for the same reason. With "{{word}}}" the first "}}" closes the name
// and one brace is left over, giving "Word}". A line break ends the attempt, but the scan goes on
// and still finds the later {{word}}.
INSTANTIATE_TEST_SUITE_P(
    Translation, PlaceholderScan,
    ::testing::Values(
        PlaceholderCase{"ExtraClosingBrace", "{{word}}}", "Word}"},
        PlaceholderCase{"ExtraOpeningBraceIsPartOfTheName", "{{{word}}", "missing_word"},
        PlaceholderCase{"EmptyNameIsNoPlaceholder", "{{}}", "{{}}"},
        PlaceholderCase{"TheNameRunsToTheFirstClosing", "{{}} {{word}}", "missing_word"},
        PlaceholderCase{"ABraceCanBeAName", "{{}}}", "missing_word"},
        PlaceholderCase{"NoLineBreakInAName", "{{wo\nrd}} {{word}}", "{{wo\nrd}} Word"},
        PlaceholderCase{"UnclosedLeavesTheRest", "{{word}} {{word", "Word {{word"},
        PlaceholderCase{"VeryLongName", "{{" + kLongName + "}} {{word}}", "missing_word Word"},
        PlaceholderCase{"VeryLongUnclosed", "{{" + kLongName, "{{" + kLongName},
        PlaceholderCase{"VeryManyOpenings", std::string(::test::kHostileDepth, '{') + "word}}",
                        "missing_word"}),
    ::test::RowName{});

// An absent list and an empty list both switch replacement off. This differs from a list that
// merely lacks the word, where the placeholder becomes "missing_word".
TEST(Translation, WithoutAWordListPlaceholdersStayAsWritten) {
    for (const char* asset :
         {R"({"Texts": [{"Ids": "k", "En": "Hi {{word}}"}]})",
          R"({"Dictionary": [], "Texts": [{"Ids": "k", "En": "Hi {{word}}"}]})"}) {
        ASSERT_TRUE(Translation::LoadFromText(asset, Language::En)) << asset;
        EXPECT_EQ(Translation::Translate("k"), "Hi {{word}}") << asset;
    }
}

TEST(Translation, BeforeAnyLoadEveryKeyIsBracketed) {
    // Needed because a test that ran earlier in the same process may have left its table behind.
    Translation::Clear();
    EXPECT_EQ(Translation::Translate("Welcome:Header"), "[welcome:header]");
    EXPECT_EQ(Translation::Translate(""), "unknown_text");
}

struct BrokenCase {
    const char* name;
    const char* text;
    const char* line;  // the exact error, or the start of it when it ends with ": "
};

// The nesting sits in an extra member of an otherwise valid entry, so depth is what sets this
// asset apart. It must be defined above kBroken, which keeps a pointer into this string: within
// one source file, globals that need run-time initialisation are set up in order of definition.
const std::string kDeepAsset =
    R"({"G": [{"Ids": "a", "En": "x", "Deep": )" + ::test::NestedArrays() + "}]}";

// Keys must be unique across groups after lower-casing, so "a" in G and "A" in H clash. An empty
// text and a JSON null give the bare message, while the other rows add a detail after the colon,
// of which just the start is compared.
const BrokenCase kBroken[] = {
    {"Empty", "", "Unable to deserialize the translation asset"},
    {"Null", "null", "Unable to deserialize the translation asset"},
    {"NotJson", "{ \"Texts\": [", "Unable to deserialize the translation asset: "},
    {"NestedTooDeep", kDeepAsset.c_str(), "Unable to deserialize the translation asset: "},
    {"NotAnObject", "[1, 2]", "Unable to deserialize the translation asset: "},
    {"GroupNotAList", R"({"G": {"Ids": "a"}})", "Unable to deserialize the translation asset: "},
    {"EntryNotAnObject", R"({"G": [1]})", "Unable to deserialize the translation asset: "},
    {"EntryWithoutIds", R"({"G": [{"En": "no key"}]})",
     "Unable to deserialize the translation asset: "},
    {"TextNotAString", R"({"G": [{"Ids": "a", "En": 5}]})",
     "Unable to deserialize the translation asset: "},
    {"KeysEqualIgnoringCase", R"({"G": [{"Ids": "a", "En": "x"}], "H": [{"Ids": "A", "En": "y"}]})",
     "Unable to deserialize the translation asset: "},
    {"WordListedTwice", R"({"Dictionary": [{"Ids": "w", "En": "x"}, {"Ids": "w", "En": "y"}]})",
     "Unable to deserialize the translation asset: "},
    {"WordWithoutIds", R"({"Dictionary": [{"En": "x"}]})",
     "Unable to deserialize the translation asset: "},
};

class BrokenAsset : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenAsset, IsLoggedAndKeepsTheEarlierTable) {
    const BrokenCase& c = GetParam();
    // A good table is loaded first so that the failed load has something to destroy if it wrote
    // entries before finding the error.
    ASSERT_TRUE(
        Translation::LoadFromText(R"({"G": [{"Ids": "kept", "En": "still here"}]})", Language::En));
    // Starts after the good load, so that the count below covers the failing load alone.
    engine::log::Capture log;

    EXPECT_FALSE(Translation::LoadFromText(c.text, Language::En));

    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    std::string expected = c.line;
    if (expected.ends_with(": "))
        EXPECT_TRUE(log.Texts()[0].starts_with(expected)) << log.Texts()[0];
    else
        EXPECT_EQ(log.Texts()[0], expected);
    EXPECT_EQ(Translation::Translate("kept"), "still here");

    // Read ahead into a tree, the asset fails the same way.
    auto tree = engine::ParseJsonOrDiscarded<nlohmann::ordered_json>(c.text);
    // Text that is not JSON has no tree to hand over, so those rows end here. "null" does parse,
    // to a null tree, and goes through the second check.
    if (!tree.is_discarded()) {
        engine::log::Capture again;
        EXPECT_FALSE(Translation::LoadFromTree(tree, Language::En));
        // This needs the inner capture to keep its line from the outer one, which must still hold
        // just the first failure.
        EXPECT_EQ(again.Texts(), log.Texts());
        EXPECT_EQ(Translation::Translate("kept"), "still here");
    }
}

INSTANTIATE_TEST_SUITE_P(Translation, BrokenAsset, ::testing::ValuesIn(kBroken), ::test::RowName{});

class ScratchAssets : public ::testing::Test {
protected:
    static std::filesystem::path MakeScratch() {
        auto path = ::test::FolderForThisTest("l10n");
        std::filesystem::create_directories(path / "Translations");
        return path;
    }
    ~ScratchAssets() override {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Declared before assets, which is opened on it. The destructor's body deletes the folder
    // while both members still exist.
    std::filesystem::path root = MakeScratch();
    engine::content::AssetDatabase assets{root};
};

TEST_F(ScratchAssets, LoadReadsTheAssetAndAMissingOneKeepsTheTable) {
    std::ofstream(root / "Translations/translations.json")
        << R"({"G": [{"Ids": "hello", "En": "Hello", "Pl": "Cześć"}]})";
    auto task = Translation::Load(assets, Language::Pl);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(Translation::Translate("hello"), "Cześć");

    std::filesystem::remove(root / "Translations/translations.json");
    engine::log::Capture log;
    auto missing = Translation::Load(assets, Language::En);
    // A missing file still ends in success, so a caller cannot tell from the status that nothing
    // was loaded; the log line is the sign.
    EXPECT_EQ(missing.Status(), engine::async::TaskStatus::Succeeded);
    EXPECT_EQ(log.Texts(),
              std::vector<std::string>{"Unable to load translation file as TextAsset"});
    // English was asked for, yet the Polish text stays: the language changes together with the
    // table, not ahead of it.
    EXPECT_EQ(Translation::Translate("hello"), "Cześć");
}

TEST_F(ScratchAssets, LoadTakesTheTreeReadAheadInFileOrder) {
    std::ofstream(root / "Translations/translations.json")
        << R"({"G": [{"Ids": "hello", "En": "Hello", "Pl": "Cześć"}]})";
    engine::content::JsonPrefetch prefetch(root, {Translation::TranslationAssetPath},
                                           {Translation::TranslationAssetPath});
    // The file is rewritten below, so reading must be over by then; otherwise the new text could
    // be the one read ahead.
    prefetch.WaitUntilDone();
    assets.UsePrefetch(&prefetch);
    // Changed on disk after it was read ahead: the load shows what was read ahead.
    std::ofstream(root / "Translations/translations.json")
        << R"({"G": [{"Ids": "hello", "En": "Changed", "Pl": "Zmienione"}]})";
    auto task = Translation::Load(assets, Language::Pl);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(Translation::Translate("hello"), "Cześć");
    // Taken once: the next load reads the file.
    auto again = Translation::Load(assets, Language::Pl);
    EXPECT_EQ(Translation::Translate("hello"), "Zmienione");
}

TEST_F(ScratchAssets, LoadTakesTheTablesBuiltAheadAndLogsTheirErrorsAsWithoutThem) {
    engine::content::JsonPrefetch::Builders builders;
    // Registers the function that turns the asset into finished tables during reading, in place of
    // a tree that Load would still have to convert.
    builders.inOrder.emplace(Translation::TranslationAssetPath, &Translation::BuildAhead);
    // Creates a new prefetch on each call, because the file changes between calls and what was
    // read ahead is taken once. Returns the lines logged by the load, to compare with loadPlain.
    auto loadAhead = [&](Language language) {
        engine::content::JsonPrefetch prefetch(root, {Translation::TranslationAssetPath},
                                               {Translation::TranslationAssetPath}, builders);
        prefetch.WaitUntilDone();
        assets.UsePrefetch(&prefetch);
        engine::log::Capture log;
        auto task = Translation::Load(assets, language);
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_FALSE(assets.TakeReadAheadInOrder(assets.FileOf(Translation::TranslationAssetPath)))
            << "a tree kept besides the tables";
        // The prefetch is local to this lambda, so the database must drop its pointer before
        // returning. It also makes the next loadPlain read the file.
        assets.UsePrefetch(nullptr);
        return log.Texts();
    };
    auto loadPlain = [&](Language language) {
        engine::log::Capture log;
        auto task = Translation::Load(assets, language);
        return log.Texts();
    };
    std::ofstream(root / "Translations/translations.json")
        << R"({"Dictionary": [{"Ids": "w", "En": "word", "Pl": "słowo"}],
               "G": [{"Ids": "Hello", "En": "Hi {{w}}", "Pl": "Cześć {{w}}"}]})";
    // Each language its own table; any other language reads the English texts.
    const std::pair<Language, std::string> languages[] = {
        {Language::Pl, "Cześć słowo"}, {Language::En, "Hi word"}, {Language(7), "Hi word"}};
    for (const auto& [language, text] : languages) {
        // Without this, a load that did nothing could pass on the table left by the previous
        // language; "Hi word" is expected twice in a row.
        Translation::Clear();
        EXPECT_TRUE(loadAhead(language).empty());
        EXPECT_EQ(Translation::Translate("hello"), text);
    }
    // Broken assets keep the table and log what a load without reading ahead logs.
    for (const char* broken : {R"({"G": [{"Ids": "a"}, {"Ids": "A"}]})", R"({"G": 1})", "null"}) {
        SCOPED_TRACE(broken);
        std::ofstream(root / "Translations/translations.json") << broken;
        const std::vector<std::string> expected = loadPlain(Language::En);
        // Guards the comparison below, which would also hold if both loads logged nothing.
        ASSERT_EQ(expected.size(), 1u);
        EXPECT_EQ(loadAhead(Language::En), expected);
        EXPECT_EQ(Translation::Translate("hello"), "Hi word");
    }
}

// The game's own file: every key the screens look up has a finished text in both languages.
TEST(GameTranslations, EveryLookedUpKeyHasBothTexts) {
    engine::content::AssetDatabase assets(engine::build::kAssetsDir);
    const std::vector<std::string> keys = {
        "welcome:screen:header", "privacy:policy:header",  "terms:of:service:header",
        "welcome:screen:play",   "welcome:screen:info",    "privacy:policy:url",
        "terms:of:service:url",  "settings:window:header", "settings:window:difficulty:button",
        "button:rate:us",        "rate:us:url:android"};
    for (Language language : {Language::En, Language::Pl}) {
        engine::log::Capture log;
        auto task = Translation::Load(assets, language);
        ASSERT_TRUE(log.Lines().empty()) << log.Texts()[0];
        for (const std::string& key : keys) {
            std::string text = Translation::Translate(key);
            // Three signs of an unfinished text: the key in brackets means it is absent,
            // "missing_word" means an empty text or an unknown word, and "{{" means a placeholder
            // that was not replaced. The bracket check works because the keys above are already in
            // lower case.
            EXPECT_NE(text, "[" + key + "]") << key;
            EXPECT_EQ(text.find("missing_word"), std::string::npos) << key;
            EXPECT_EQ(text.find("{{"), std::string::npos) << key;
            if (key.ends_with(":url") || key.ends_with(":android")) {
                EXPECT_TRUE(text.starts_with("https://station-siege.example/"))
                    << key << ": " << text;
            }
        }
    }
    // The loop ended with Polish, so these two exact addresses are read from the Polish texts.
    EXPECT_EQ(Translation::Translate("privacy:policy:url"),
              "https://station-siege.example/privacy-policy");
    EXPECT_EQ(Translation::Translate("terms:of:service:url"),
              "https://station-siege.example/terms-of-service");
}

}  // namespace
