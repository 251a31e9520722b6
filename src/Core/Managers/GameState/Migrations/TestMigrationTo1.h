#pragma once
// The first registered migration step: from layout 0 to 1, changing nothing.
#include "Core/Managers/GameState/Migrations/IMigration.h"

namespace Core::Managers::GameState::Migrations {

/// Upgrades layout 0 to 1 without touching the data. Since the current layout is 0 it never
/// runs; it keeps the migration chain exercised until a real layout change comes.
class TestMigrationTo1 : public IMigration {
public:
    int ApplicableTo() const override { return 0; }
    int Migrate(GameStateData& gameStateData) override;
};

}  // namespace Core::Managers::GameState::Migrations
