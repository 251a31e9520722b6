/*
 * Keeps the settings in memory, backed by the preference store, and announces changes on the
 * signal bus. Load runs its steps one after another and raises its event only at the end, so
 * listeners find the language, translations and volumes in place. Each volume change writes the
 * store, then the member, then fires its signal. The language takes a longer path: it is stored,
 * then read back by the same routine that start-up uses.
 */
#include "Core/Managers/GameSettingsManager.h"

#include "Core/Localization/DeviceLanguage.h"
#include "Core/Localization/Translation.h"
#include "Core/Signals/BackgroundMusicVolumeChangedSignal.h"
#include "Core/Signals/HideUIChangedSignal.h"
#include "Core/Signals/LanguageChangedSignal.h"
#include "Core/Signals/SoundEffectsVolumeChangedSignal.h"
#include "Utils/Helpers/EphemeralData.h"
#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/PreferenceStore.h"

namespace Core::Managers {

using Localization::LanguageName;
using Localization::Translation;
using Utils::Helpers::EphemeralData;

GameSettingsManager::GameSettingsManager(engine::di::SignalBus& signalBus,
                                         engine::platform::PreferenceStore& preferences,
                                         const engine::content::AssetDatabase& assets,
                                         DeviceLanguageReader deviceLanguage)
    : _signalBus(signalBus),
      _preferences(preferences),
      _assets(assets),
      _deviceLanguage(deviceLanguage
                          ? std::move(deviceLanguage)
                          : DeviceLanguageReader(&Localization::DeviceLanguage::Detect)) {}

// Until the sound step has run, both volume getters return their initial 0.
engine::async::Task<> GameSettingsManager::Load() {
    engine::log::Info("Loading game settings");
    co_await LoadTranslations();
    co_await LoadSoundSettings();
    co_await LoadOtherSettings();
    engine::log::Info("Game settings loaded");
    OnSettingsLoaded.Invoke();
}

engine::async::Task<> GameSettingsManager::LoadTranslations() {
    _currentLanguage = GetLanguage();
    co_await Translation::Load(_assets, _currentLanguage);
    engine::log::Info("Translations loaded for {0}", LanguageName(_currentLanguage));
}

engine::async::Task<> GameSettingsManager::LoadSoundSettings() {
    _backgroundMusicVolume = EphemeralData::GetFloat(_preferences, BackgroundMusicVolumeKey, 0.5f);
    _soundEffectsVolume = EphemeralData::GetFloat(_preferences, SoundEffectsVolumeKey, 0.5f);
    co_return;
}

engine::async::Task<> GameSettingsManager::LoadOtherSettings() {
    // The hidden-interface switch is not kept between runs: it starts off every time.
    co_return;
}

GameSettingsManager::Language GameSettingsManager::GetLanguage() {
    // Zero means the player has made no choice, so the device's language decides.
    int stored = EphemeralData::GetInt(_preferences, ForceLanguageKey, 0);
    if (stored != 0) {
        auto language = static_cast<Language>(stored);
        engine::log::Info("Using user configured language set to {0}", LanguageName(language));
        return language;
    }
    return GetLanguageBasedOnSystem();
}

GameSettingsManager::Language GameSettingsManager::GetLanguageBasedOnSystem() {
    // The reader runs once and its answer is kept, so a device language changed during the run is
    // not picked up by this manager.
    if (!_deviceLanguageRead)
        _deviceLanguageRead = _deviceLanguage();
    engine::log::Info("Using system based language set to {0}", LanguageName(*_deviceLanguageRead));
    return *_deviceLanguageRead;
}

// The member is set before the signal fires, so a listener that calls the getter sees the new
// volume.
void GameSettingsManager::ChangeBackgroundMusicVolume(float value) {
    EphemeralData::SetFloat(_preferences, BackgroundMusicVolumeKey, value);
    _backgroundMusicVolume = value;
    _signalBus.Fire(Signals::BackgroundMusicVolumeChangedSignal(value));
}

void GameSettingsManager::ChangeSoundEffectsVolume(float value) {
    EphemeralData::SetFloat(_preferences, SoundEffectsVolumeKey, value);
    _soundEffectsVolume = value;
    _signalBus.Fire(Signals::SoundEffectsVolumeChangedSignal(value));
}

// Nothing is written to the store, so the switch lasts only as long as this manager.
void GameSettingsManager::ChangeHideUI(bool value) {
    _hideUI = value;
    _signalBus.Fire(Signals::HideUIChangedSignal(value));
}

// The language must be stored first, because LoadTranslations takes no argument and reads the
// choice back through GetLanguage. Storing the value 0 therefore returns to the device's language.
// The signal waits for the load, so listeners that refresh their texts find the new translations.
engine::async::Task<> GameSettingsManager::ChangeLanguage(Language lang) {
    EphemeralData::SetInt(_preferences, ForceLanguageKey, static_cast<int>(lang));
    co_await LoadTranslations();
    _signalBus.Fire(Signals::LanguageChangedSignal{});
    engine::log::Info("Language changed to {0}", LanguageName(lang));
}

}  // namespace Core::Managers
