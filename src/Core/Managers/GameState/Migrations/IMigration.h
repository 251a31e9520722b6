#pragma once
// One step that upgrades a saved game from one layout version to a later one.
#include "Core/Managers/GameState/GameStateData.h"

namespace Core::Managers::GameState::Migrations {

class IMigration {
public:
    virtual ~IMigration() = default;

    /// The layout version this step upgrades from.
    virtual int ApplicableTo() const = 0;

    /// Changes the entries of `gameStateData` in place and returns the layout version the data
    /// has afterwards, which is above ApplicableTo(). Called by the migration manager after a
    /// load; may throw, which ends the chain.
    virtual int Migrate(GameStateData& gameStateData) = 0;
};

}  // namespace Core::Managers::GameState::Migrations
