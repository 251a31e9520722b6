#include "Core/Managers/GameState/Migrations/MigrationManager.h"

#include <exception>

#include "engine/core/Log.h"

namespace Core::Managers::GameState::Migrations {

MigrationManager::MigrationManager(std::vector<IMigration*> migrations, int currentGameVersion)
    : _migrations(std::move(migrations)), _currentGameVersion(currentGameVersion) {}

void MigrationManager::Migrate(GameStateData& data, int version) const {
    while (version < _currentGameVersion) {
        IMigration* step = nullptr;
        for (IMigration* migration : _migrations) {
            if (migration->ApplicableTo() == version) {
                step = migration;
                break;
            }
        }
        // Without a step, or with one that goes nowhere, the chain would never end.
        if (!step) {
            engine::log::Error("No migration applies to game state version {0}", version);
            return;
        }
        int next = 0;
        try {
            next = step->Migrate(data);
        } catch (const std::exception& e) {
            engine::log::Error(e.what());
            return;
        }
        if (next <= version) {
            engine::log::Error("Migration from V{0} did not move the game state forward (V{1})",
                               version, next);
            return;
        }
        version = next;
    }
}

}  // namespace Core::Managers::GameState::Migrations
