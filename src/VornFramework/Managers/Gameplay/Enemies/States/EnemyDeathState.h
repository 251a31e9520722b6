#pragma once
// A killed enemy: its body stops colliding, it drops its rewards, shrinks away and then asks
// to go back to its pool.
#include "VornFramework/Managers/Gameplay/Enemies/States/EnemyBaseState.h"

namespace VornFramework::Managers::Gameplay {

class EnemyDeathState : public EnemyBaseState {
public:
    EnemyDeathState(Core::StateMachine::IStateManager<EnemyStateType>& stateManager,
                    EnemyStateType stateType, BaseEnemy& enemy)
        : EnemyBaseState(stateManager, stateType, enemy) {}

    void OnEnter() override;
};

}  // namespace VornFramework::Managers::Gameplay
