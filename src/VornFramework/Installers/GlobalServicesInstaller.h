#pragma once
// Registers the project services every scene relies on: playtime, the application's state
// machine, settings, the daily reset and navigation.

namespace engine::di {
class Container;
}

namespace VornFramework::Installers {

class GlobalServicesInstaller {
public:
    /// Registers, in order: PlaytimeManager (persistent service, initialise and dispose hooks),
    /// ApplicationStateMachine (per request), GameSettingsManager, TimedResetManager
    /// (IRequireSetup, dispose hook) and NavigationManager (initialise and dispose hooks).
    /// Called once, by the project installer, after the game's services.
    static void Install(engine::di::Container& container);
};

}  // namespace VornFramework::Installers
