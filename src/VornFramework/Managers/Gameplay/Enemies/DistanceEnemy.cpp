#include "VornFramework/Managers/Gameplay/Enemies/DistanceEnemy.h"

#include "VornFramework/Gameplay/Weapons/Weapon.h"

namespace VornFramework::Managers::Gameplay {

void DistanceEnemy::Attack() {
    for (VornFramework::Gameplay::Weapon* weapon : weaponsSlots)
        if (weapon)
            weapon->StartShooting();
}

}  // namespace VornFramework::Managers::Gameplay
