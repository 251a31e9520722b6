// Which device languages pick the Polish texts, read from the device's preferred locales.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Localization/DeviceLanguage.h"

namespace {

using Core::Localization::DeviceLanguage;
using Core::Localization::Language;

// Checks which language a device code selects, first through ForCode and then through the
// environment that Detect reads. The part before "-" or "_" decides, ignoring case, and the other
// codes tried give English. The fixture clears the locale variables and puts them back, so the
// machine's own locale cannot decide a result.
TEST(DeviceLanguage, OnlyPolishPicksThePolishTexts) {
    struct Row {
        const char* code;
        Language expected;
    };
    // "plt" and "p" show that the language part must equal "pl": neither a longer code that begins
    // with it nor a shorter one counts.
    const Row rows[] = {
        {"pl", Language::Pl},    {"PL", Language::Pl}, {"pl-PL", Language::Pl},
        {"pl_PL", Language::Pl}, {"en", Language::En}, {"de", Language::En},
        {"plt", Language::En},   {"p", Language::En},  {"", Language::En},
    };
    for (const Row& row : rows)
        EXPECT_EQ(DeviceLanguage::ForCode(row.code), row.expected) << '"' << row.code << '"';
}

// On the desktop the preferred locales come from the environment.
class LocaleEnvironment : public ::testing::Test {
protected:
    LocaleEnvironment() {
        // The other variables can outrank LANG, so they are removed too.
        for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            const char* value = std::getenv(name);
            // Copied before unsetenv, which may invalidate getenv's pointer; nullopt keeps "unset"
            // distinct from "set but empty".
            _saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
            unsetenv(name);
        }
    }
    ~LocaleEnvironment() override {
        for (auto& [name, value] : _saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST_F(LocaleEnvironment, DetectReadsTheFirstPreferredLocale) {
    setenv("LANG", "pl_PL.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::PreferredLanguageCode(), "pl");
    EXPECT_EQ(DeviceLanguage::Detect(), Language::Pl);

    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::Detect(), Language::En);

    unsetenv("LANG");
    EXPECT_EQ(DeviceLanguage::Detect(), Language::En) << "no preferred locale reads as English";
}

}  // namespace
