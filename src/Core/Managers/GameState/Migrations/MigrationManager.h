#pragma once
// Brings a saved game of an older layout up to the current one, step by step.
#include <vector>

#include "Core/Managers/GameState/GameStateData.h"
#include "Core/Managers/GameState/Migrations/IMigration.h"

namespace Core::Managers::GameState::Migrations {

class MigrationManager {
public:
    /// The layout version every save writes.
    static constexpr int kCurrentGameVersion = 0;

    /// `migrations` in the order the container registered them; they must outlive the manager.
    /// `currentGameVersion` is kCurrentGameVersion but for tests of the chain.
    explicit MigrationManager(std::vector<IMigration*> migrations,
                              int currentGameVersion = kCurrentGameVersion);

    int CurrentGameVersion() const { return _currentGameVersion; }

    /// Runs the chain over `data` from layout `version` up to CurrentGameVersion(): each round
    /// takes the first step applicable to the version reached. A step that throws, a version
    /// with no applicable step and a step that does not move the version forward are logged at
    /// error level and end the chain; the data keeps what the steps before changed. Called by
    /// the store after a load.
    void Migrate(GameStateData& data, int version) const;

private:
    std::vector<IMigration*> _migrations;
    int _currentGameVersion;
};

}  // namespace Core::Managers::GameState::Migrations
