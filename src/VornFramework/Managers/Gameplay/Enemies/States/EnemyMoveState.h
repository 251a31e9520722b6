#pragma once
// An enemy walking to its follow target, every physics step, at its speed times its own
// speed factor.
#include "Core/StateMachine/IPhysicsUpdateableState.h"
#include "VornFramework/Managers/Gameplay/Enemies/States/EnemyBaseState.h"

namespace VornFramework::Managers::Gameplay {

class EnemyMoveState : public EnemyBaseState, public Core::StateMachine::IPhysicsUpdateableState {
public:
    EnemyMoveState(Core::StateMachine::IStateManager<EnemyStateType>& stateManager,
                   EnemyStateType stateType, BaseEnemy& enemy, float enemySpeed)
        : EnemyBaseState(stateManager, stateType, enemy), _enemySpeed(enemySpeed) {}

    void OnEnter() override;
    void OnPhysicsUpdate() override;
    void OnExit() override;

    float enemySpeed() const { return _enemySpeed; }

private:
    float _enemySpeed;
};

}  // namespace VornFramework::Managers::Gameplay
