#pragma once
// A zombie that attacks from afar: every attack makes each of its weapons shoot, in slot
// order.
#include "VornFramework/Managers/Gameplay/Enemies/BaseEnemy.h"

namespace VornFramework::Managers::Gameplay {

class DistanceEnemy : public BaseEnemy {
public:
    void Attack() override;
};

class DistanceZombieEnemy : public DistanceEnemy {};

}  // namespace VornFramework::Managers::Gameplay
