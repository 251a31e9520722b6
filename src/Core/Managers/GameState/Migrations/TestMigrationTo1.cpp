#include "Core/Managers/GameState/Migrations/TestMigrationTo1.h"

namespace Core::Managers::GameState::Migrations {

int TestMigrationTo1::Migrate(GameStateData& /*gameStateData*/) {
    return 1;
}

}  // namespace Core::Managers::GameState::Migrations
