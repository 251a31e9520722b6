#pragma once
// Registers the saved game's services in the project scope: the migration steps, the
// migration manager and the game state store.

namespace engine::di {
class Container;
}

namespace VornFramework::Installers {

class GameStateServicesInstaller {
public:
    /// Registers every migration step under IMigration, then MigrationManager, then
    /// GameStateManager with its initialise and dispose hooks. Called once, by the project
    /// installer, after its own instances.
    static void Install(engine::di::Container& container);
};

}  // namespace VornFramework::Installers
