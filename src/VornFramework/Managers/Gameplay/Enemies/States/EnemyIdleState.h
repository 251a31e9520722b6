#pragma once
// An enemy standing still: where an enemy waits while it lies in its pool.
#include "VornFramework/Managers/Gameplay/Enemies/States/EnemyBaseState.h"

namespace VornFramework::Managers::Gameplay {

class EnemyIdleState : public EnemyBaseState {
public:
    EnemyIdleState(Core::StateMachine::IStateManager<EnemyStateType>& stateManager,
                   EnemyStateType stateType, BaseEnemy& enemy)
        : EnemyBaseState(stateManager, stateType, enemy) {}

    void OnEnter() override;
};

}  // namespace VornFramework::Managers::Gameplay
