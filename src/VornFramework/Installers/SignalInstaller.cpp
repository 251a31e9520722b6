/*
 * Prepares the signal bus in two layers. The container overload registers a factory, and that
 * factory creates a bus, passes it to the other overload for its declarations and only then hands
 * it over. Code that gets the bus from the container therefore receives it with the declarations
 * done. A new signal type needs its include and its own DeclareSignal line here before anything
 * fires it.
 */
#include "VornFramework/Installers/SignalInstaller.h"

#include <memory>

#include "Core/Signals/BackgroundMusicVolumeChangedSignal.h"
#include "Core/Signals/DailyResetSignal.h"
#include "Core/Signals/GameLoadedSignal.h"
#include "Core/Signals/HideUIChangedSignal.h"
#include "Core/Signals/LanguageChangedSignal.h"
#include "Core/Signals/SaveGameSignal.h"
#include "Core/Signals/SoundEffectsVolumeChangedSignal.h"
#include "VornFramework/Signals/EnemyKilledSignal.h"
#include "VornFramework/Signals/HandleInteractSignal.h"
#include "VornFramework/Signals/HandleMoveSignal.h"
#include "VornFramework/Signals/InitializeWaveModeSignal.h"
#include "VornFramework/Signals/LoadGameplaySceneSignal.h"
#include "VornFramework/Signals/LoadLobbySceneSignal.h"
#include "VornFramework/Signals/LoadWelcomeScreenSignal.h"
#include "VornFramework/Signals/OpenGameplaySignal.h"
#include "VornFramework/Signals/OpenLobbySignal.h"
#include "VornFramework/Signals/OpenWelcomeScreenSignal.h"
#include "VornFramework/Signals/ResourceCollectedSignal.h"
#include "VornFramework/Signals/ResourcePaidSignal.h"
#include "VornFramework/Signals/SetJoystickModeSignal.h"
#include "VornFramework/Signals/WeaponCollectedSignal.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace VornFramework::Installers {

// Works on whatever bus it is given and keeps no reference to it, so it can also prepare a bus
// that was made without a container.
void SignalInstaller::Install(engine::di::SignalBus& signalBus) {
    using namespace Core::Signals;
    using namespace VornFramework::Signals;

    // Declarations are made per type through the template argument; these first six come from
    // Core::Signals and the following fourteen from VornFramework::Signals.
    signalBus.DeclareSignal<GameLoadedSignal>();
    signalBus.DeclareSignal<SaveGameSignal>();
    signalBus.DeclareSignal<DailyResetSignal>();
    signalBus.DeclareSignal<BackgroundMusicVolumeChangedSignal>();
    signalBus.DeclareSignal<SoundEffectsVolumeChangedSignal>();
    signalBus.DeclareSignal<HideUIChangedSignal>();

    signalBus.DeclareSignal<OpenWelcomeScreenSignal>();
    signalBus.DeclareSignal<OpenLobbySignal>();
    signalBus.DeclareSignal<OpenGameplaySignal>();
    signalBus.DeclareSignal<LoadWelcomeScreenSignal>();
    signalBus.DeclareSignal<LoadLobbySceneSignal>();
    signalBus.DeclareSignal<LoadGameplaySceneSignal>();
    signalBus.DeclareSignal<HandleMoveSignal>();
    signalBus.DeclareSignal<HandleInteractSignal>();
    signalBus.DeclareSignal<SetJoystickModeSignal>();
    signalBus.DeclareSignal<WeaponCollectedSignal>();
    signalBus.DeclareSignal<InitializeWaveModeSignal>();
    signalBus.DeclareSignal<EnemyKilledSignal>();
    signalBus.DeclareSignal<ResourceCollectedSignal>();
    signalBus.DeclareSignal<ResourcePaidSignal>();
    // Nothing listens for a language change yet, but the settings fire it when the language
    // changes, and firing an undeclared signal is an error.
    signalBus.DeclareSignal<LanguageChangedSignal>();
}

void SignalInstaller::Install(engine::di::Container& container) {
    // The lambda captures nothing, so it holds no reference that could go stale if the container
    // runs it after this method has returned.
    container.BindSingle<engine::di::SignalBus>([](engine::di::Container&) {
        auto signalBus = std::make_unique<engine::di::SignalBus>();
        // The argument type selects the SignalBus overload, so this is not a recursive call.
        // Declaring before the return matters: a signal fired on a bus without its declaration is
        // an error.
        Install(*signalBus);
        return signalBus;
    });
}

}  // namespace VornFramework::Installers
