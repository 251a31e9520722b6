#pragma once
// A zombie that hits the wall with its hands: a point of damage per attack.
#include "VornFramework/Managers/Gameplay/Enemies/BaseEnemy.h"

namespace VornFramework::Managers::Gameplay {

class MeleeEnemy : public BaseEnemy {};

/// A melee zombie that walks up and swings at the wall without hurting it.
class MeleeZombieEnemy : public MeleeEnemy {
public:
    void Attack() override {}
};

}  // namespace VornFramework::Managers::Gameplay
