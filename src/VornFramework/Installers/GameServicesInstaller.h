#pragma once
// Registers the game's own project services that need set-up at start.

namespace engine::di {
class Container;
}

namespace VornFramework::Installers {

class GameServicesInstaller {
public:
    /// Registers StatisticsManager under IRequireSetup and IDisposable. Called once, by the
    /// project installer, after the saved game's services.
    static void Install(engine::di::Container& container);
};

}  // namespace VornFramework::Installers
