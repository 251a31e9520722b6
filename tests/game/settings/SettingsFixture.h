#pragma once
// A settings manager over a preference file in a scratch data folder, the game's signal bus,
// a small translation asset and a device language the test chooses.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Core/Localization/Translation.h"
#include "Core/Managers/GameSettingsManager.h"
#include "VornFramework/Installers/SignalInstaller.h"
#include "engine/content/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/PreferenceStore.h"
#include "support/TestFolder.h"

namespace settings_test {

using Core::Localization::Language;
using Core::Managers::GameSettingsManager;

class SettingsFixture : public ::testing::Test {
protected:
    static std::filesystem::path MakeScratch() {
        auto path = ::test::FolderForThisTest("settings");
        std::filesystem::create_directories(path / "assets/Translations");
        std::ofstream(path / "assets/Translations/translations.json")
            << R"({"Texts": [{"Ids": "greeting", "En": "Hello", "Pl": "Cześć"}]})";
        return path;
    }

    SettingsFixture() {
        VornFramework::Installers::SignalInstaller::Install(bus);
        Core::Localization::Translation::Clear();
    }
    ~SettingsFixture() override {
        manager.reset();
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    std::filesystem::path PrefsFile() const { return root / "prefs.json"; }

    /// A new run: a store read from the preference file and a manager over it.
    GameSettingsManager& StartRun() {
        manager.reset();
        store = std::make_unique<engine::platform::PreferenceStore>(PrefsFile());
        manager = std::make_unique<GameSettingsManager>(bus, *store, assets, [this]() {
            ++deviceReads;
            return deviceLanguage;
        });
        return *manager;
    }

    /// Loads the settings and checks that the task completed.
    void Load() {
        auto task = manager->Load();
        ASSERT_EQ(task.Status(), engine::async::TaskStatus::Succeeded);
    }

    std::filesystem::path root = MakeScratch();
    engine::content::AssetDatabase assets{root / "assets"};
    engine::di::SignalBus bus;
    Language deviceLanguage = Language::En;
    int deviceReads = 0;
    std::unique_ptr<engine::platform::PreferenceStore> store;
    std::unique_ptr<GameSettingsManager> manager;
};

}  // namespace settings_test
