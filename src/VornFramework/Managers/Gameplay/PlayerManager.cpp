/*
 * Reads and writes the dead flag on the player when one is set, otherwise on the local copy; the
 * two are never merged.
 */
#include "VornFramework/Managers/Gameplay/PlayerManager.h"

#include "VornFramework/Managers/Gameplay/Player.h"

namespace VornFramework::Managers::Gameplay {

void PlayerManager::Fields(engine::content::FieldVisitor& v) {
    v.Field("player", player);
}

bool PlayerManager::IsDead() const {
    return player ? player->IsDead() : _isDead;
}

void PlayerManager::SetIsDead(bool isDead) {
    if (player)
        player->SetIsDead(isDead);
    else
        _isDead = isDead;
}

}  // namespace VornFramework::Managers::Gameplay
