// The settings: start-up reads, language choice, changes on the bus, and what survives a
// restart through the preference file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Core/Signals/BackgroundMusicVolumeChangedSignal.h"
#include "Core/Signals/HideUIChangedSignal.h"
#include "Core/Signals/LanguageChangedSignal.h"
#include "Core/Signals/SoundEffectsVolumeChangedSignal.h"
#include "SettingsFixture.h"

namespace settings_test {
namespace {

using Core::Localization::Translation;
using namespace Core::Signals;

using GameSettings = SettingsFixture;

// Takes the settings manager through whole runs of the game. StartRun builds a new store and
// manager over the same preference file, so calling it again acts as a restart, and Load then
// fills in the settings. It must come first in each test, as manager and store are null until
// then. Results are read from the manager, the store, the bus, the log and the translation table,
// which is reached through static calls. Where a log capture is opened decides which lines it
// holds.
TEST_F(GameSettings, FreshInstallFollowsTheDeviceWithHalfVolumes) {
    // Both passes share one preference file, so the second also shows that a language taken from
    // the device is not kept as the user's own choice.
    for (Language device : {Language::En, Language::Pl}) {
        deviceLanguage = device;
        StartRun();
        // Opened after StartRun, so the exact list below holds the lines of Load alone.
        engine::log::Capture log;
        Load();
        std::string name = device == Language::Pl ? "Pl" : "En";
        EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                                   "Loading game settings",
                                   "Using system based language set to " + name,
                                   "Translations loaded for " + name,
                                   "Game settings loaded",
                               }));
        EXPECT_EQ(manager->CurrentLanguage(), device);
        EXPECT_FLOAT_EQ(manager->BackgroundMusicVolume(), 0.5f);
        EXPECT_FLOAT_EQ(manager->SoundEffectsVolume(), 0.5f);
        EXPECT_FALSE(manager->HideUI());
        EXPECT_EQ(Translation::Translate("greeting"), device == Language::Pl ? "Cześć" : "Hello");
    }
}

TEST_F(GameSettings, AStoredLanguageWinsOverTheDevice) {
    struct Row {
        int stored;
        const char* name;
        const char* text;
    };
    // Any number but Pl builds the English table, and is logged as it stands.
    for (const Row& row : {Row{1, "En", "Hello"}, Row{2, "Pl", "Cześć"}, Row{3, "3", "Hello"}}) {
        // The device says Pl in each row, so the English results can only come from the stored
        // number.
        deviceLanguage = Language::Pl;
        // The counter belongs to the fixture and StartRun leaves it alone, so each row has to
        // clear it.
        deviceReads = 0;
        StartRun();
        // The manager reads this same store object, so the value needs no Save before Load.
        store->SetInt(GameSettingsManager::ForceLanguageKey, row.stored);
        engine::log::Capture log;
        Load();
        EXPECT_TRUE(log.Contains(std::string("Using user configured language set to ") + row.name));
        EXPECT_TRUE(log.Contains(std::string("Translations loaded for ") + row.name));
        // Compared as a number because 3 has no named language: the manager keeps the 3 while the
        // text falls back to English.
        EXPECT_EQ(static_cast<int>(manager->CurrentLanguage()), row.stored);
        EXPECT_EQ(Translation::Translate("greeting"), row.text);
        EXPECT_EQ(deviceReads, 0);
    }
}

TEST_F(GameSettings, TheDeviceLanguageIsReadOnce) {
    StartRun();
    Load();
    Load();
    EXPECT_EQ(deviceReads, 1);
}

TEST_F(GameSettings, AVolumeChangedInOneRunIsReadBackInTheNext) {
    StartRun();
    Load();
    manager->ChangeBackgroundMusicVolume(0.2f);
    manager->ChangeSoundEffectsVolume(0.7f);
    manager->ChangeHideUI(true);
    // The next StartRun replaces the store and reads the file, so the changes have to be written
    // out first.
    ASSERT_TRUE(store->Save());

    StartRun();
    Load();
    EXPECT_FLOAT_EQ(manager->BackgroundMusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(manager->SoundEffectsVolume(), 0.7f);
    EXPECT_FALSE(manager->HideUI()) << "the hidden interface is not kept between runs";
    EXPECT_FALSE(store->HasKey(GameSettingsManager::HideUIKey));
}

TEST_F(GameSettings, AnUnreadablePreferenceFileIsLoggedAndTreatedAsAbsent) {
    // An empty file, plain text, valid JSON that is an array instead of an object, and an object
    // cut off in the middle.
    for (const char* text : {"", "not json at all", "[0.2, 0.7]", "{\"BackgroundMusicVolume\": "}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // StartRun reads it.
        std::ofstream(PrefsFile(), std::ios::trunc) << text;
        // Opened before StartRun so that a warning raised while the store is built is caught too;
        // it has to be the first line, ahead of those from Load.
        engine::log::Capture log;
        StartRun();
        Load();
        EXPECT_EQ(log.Lines().front().level, engine::LogLevel::Warning) << '"' << text << '"';
        EXPECT_NE(log.Texts().front().find("prefs.json"), std::string::npos) << log.Texts().front();
        EXPECT_FLOAT_EQ(manager->BackgroundMusicVolume(), 0.5f) << '"' << text << '"';
        EXPECT_FLOAT_EQ(manager->SoundEffectsVolume(), 0.5f);
        EXPECT_TRUE(log.Contains("Game settings loaded"));
    }
}

TEST_F(GameSettings, ChangesAreStoredAndSeenBySubscribersAtOnce) {
    StartRun();
    Load();
    std::vector<std::string> seen;
    // Each handler notes the signal's value beside the manager's own at that moment. Equal pairs
    // show that the manager was updated before it fired the signal.
    bus.Subscribe<BackgroundMusicVolumeChangedSignal>(
        this, [&](const BackgroundMusicVolumeChangedSignal& s) {
            seen.push_back("music " + std::to_string(s.Value()) + " " +
                           std::to_string(manager->BackgroundMusicVolume()));
        });
    bus.Subscribe<SoundEffectsVolumeChangedSignal>(
        this, [&](const SoundEffectsVolumeChangedSignal& s) {
            seen.push_back("effects " + std::to_string(s.Value()) + " " +
                           std::to_string(manager->SoundEffectsVolume()));
        });
    bus.Subscribe<HideUIChangedSignal>(this, [&](const HideUIChangedSignal& s) {
        seen.push_back(std::string("hide ") + (s.Value() ? "on" : "off") + " " +
                       (manager->HideUI() ? "on" : "off"));
    });

    manager->ChangeBackgroundMusicVolume(0.25f);
    // Setting the same volume again is still announced, hence the two equal music lines below.
    manager->ChangeBackgroundMusicVolume(0.25f);
    manager->ChangeSoundEffectsVolume(0.0f);
    manager->ChangeHideUI(!manager->HideUI());
    manager->ChangeHideUI(!manager->HideUI());

    EXPECT_EQ(seen, (std::vector<std::string>{
                        "music 0.250000 0.250000",
                        "music 0.250000 0.250000",
                        "effects 0.000000 0.000000",
                        "hide on on",
                        "hide off off",
                    }));
    // A missing key would give -1 here. That matters most for the effects volume, where a stored 0
    // could otherwise pass for an absent value.
    EXPECT_FLOAT_EQ(store->GetFloat(GameSettingsManager::BackgroundMusicVolumeKey, -1), 0.25f);
    EXPECT_FLOAT_EQ(store->GetFloat(GameSettingsManager::SoundEffectsVolumeKey, -1), 0.0f);
}

TEST_F(GameSettings, ChangeLanguageStoresRebuildsAndAnnounces) {
    StartRun();
    Load();
    int announced = 0;
    bus.Subscribe<LanguageChangedSignal>(this, [&](const LanguageChangedSignal&) { ++announced; });
    // Opened after Load, so only the lines of the language change are compared.
    engine::log::Capture log;

    auto task = manager->ChangeLanguage(Language::Pl);

    // The change is finished when the call returns; no frame or wait lies in between.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "Using user configured language set to Pl",
                               "Translations loaded for Pl",
                               "Language changed to Pl",
                           }));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(manager->CurrentLanguage(), Language::Pl);
    // Pl is stored as 2, the same number that a later run reads back as the user's choice.
    EXPECT_EQ(store->GetInt(GameSettingsManager::ForceLanguageKey), 2);
    EXPECT_EQ(Translation::Translate("greeting"), "Cześć");
}

TEST_F(GameSettings, AMissingTranslationFileStillFinishesTheLoad) {
    std::filesystem::remove(root / "assets/Translations/translations.json");
    StartRun();
    store->SetFloat(GameSettingsManager::SoundEffectsVolumeKey, 0.3f);
    int loaded = 0;
    // Added between StartRun and Load, as the event is raised during Load. The check inside shows
    // that the stored 0.3 has been read by then, even though the translations failed.
    manager->OnSettingsLoaded.Add([&]() {
        ++loaded;
        EXPECT_FLOAT_EQ(manager->SoundEffectsVolume(), 0.3f);
    });
    engine::log::Capture log;
    Load();
    EXPECT_TRUE(log.Contains("Unable to load translation file as TextAsset"));
    EXPECT_TRUE(log.Contains("Game settings loaded"));
    EXPECT_EQ(loaded, 1);
    // With no table, a text comes back as its own id in brackets.
    EXPECT_EQ(Translation::Translate("greeting"), "[greeting]");
}

TEST_F(GameSettings, BeforeLoadTheSettingsHoldTheirTypeDefaults) {
    StartRun();
    // The half volume of a fresh install therefore comes from Load and not from the constructor.
    EXPECT_EQ(manager->BackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(manager->SoundEffectsVolume(), 0.0f);
    // Zero is neither En, which is 1, nor Pl, which is 2.
    EXPECT_EQ(static_cast<int>(manager->CurrentLanguage()), 0);
    EXPECT_FALSE(manager->HideUI());
}

}  // namespace
}  // namespace settings_test
