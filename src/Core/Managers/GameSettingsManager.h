#pragma once
// The player's settings: music and effects volumes, interface language, hidden interface.
#include <functional>
#include <optional>

#include "Core/Localization/Language.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"

namespace engine::di {
class SignalBus;
}
namespace engine::platform {
class PreferenceStore;
}
namespace engine::content {
class AssetDatabase;
}

namespace Core::Managers {

/// Holds the settings, reads them from the preference store at start-up and writes the
/// volumes and the language back as they change; every change is announced on the signal
/// bus. Loading the settings also builds the translation table for the language. A single
/// service of the project scope; main thread only.
class GameSettingsManager {
public:
    using Language = Localization::Language;
    /// Gives the device's interface language; read at most once.
    using DeviceLanguageReader = std::function<Language()>;

    static constexpr const char* BackgroundMusicVolumeKey = "BackgroundMusicVolume";
    static constexpr const char* SoundEffectsVolumeKey = "SoundEffectsVolume";
    /// The stored language as an int; 0 or absent follows the device.
    static constexpr const char* ForceLanguageKey = "CurrentLanguage";
    /// Declared for a stored hidden-interface switch; nothing reads or writes it.
    static constexpr const char* HideUIKey = "HideUI";

    /// The bus, store and assets must outlive the manager. `deviceLanguage` defaults to the
    /// device's preferred locale.
    GameSettingsManager(engine::di::SignalBus& signalBus,
                        engine::platform::PreferenceStore& preferences,
                        const engine::content::AssetDatabase& assets,
                        DeviceLanguageReader deviceLanguage = {});

    /// Reads every setting and loads the translations; awaited once by the start-up driver.
    /// Raises OnSettingsLoaded when done.
    engine::async::Task<> Load();

    /// Stores the music volume, sets it and fires BackgroundMusicVolumeChangedSignal.
    void ChangeBackgroundMusicVolume(float value);
    /// Stores the effects volume, sets it and fires SoundEffectsVolumeChangedSignal.
    void ChangeSoundEffectsVolume(float value);
    /// Sets the hidden-interface switch (kept in memory only) and fires HideUIChangedSignal.
    void ChangeHideUI(bool value);
    /// Stores the language, rebuilds the translations for it and fires LanguageChangedSignal.
    engine::async::Task<> ChangeLanguage(Language lang);

    float BackgroundMusicVolume() const { return _backgroundMusicVolume; }
    float SoundEffectsVolume() const { return _soundEffectsVolume; }
    Language CurrentLanguage() const { return _currentLanguage; }
    bool HideUI() const { return _hideUI; }

    /// Raised once Load has read every setting (the audio service applies the volumes again).
    engine::Event<> OnSettingsLoaded;

private:
    engine::async::Task<> LoadTranslations();
    engine::async::Task<> LoadSoundSettings();
    engine::async::Task<> LoadOtherSettings();
    Language GetLanguage();
    Language GetLanguageBasedOnSystem();

    engine::di::SignalBus& _signalBus;
    engine::platform::PreferenceStore& _preferences;
    const engine::content::AssetDatabase& _assets;
    DeviceLanguageReader _deviceLanguage;
    std::optional<Language> _deviceLanguageRead;

    float _backgroundMusicVolume = 0;
    float _soundEffectsVolume = 0;
    Language _currentLanguage = static_cast<Language>(0);
    bool _hideUI = false;
};

}  // namespace Core::Managers
