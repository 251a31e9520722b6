#pragma once
// An enemy at the wall: it attacks once its cool-down has run out, then waits the interval
// again, so attacks come every interval plus one physics step.
#include "Core/StateMachine/IPhysicsUpdateableState.h"
#include "VornFramework/Managers/Gameplay/Enemies/States/EnemyBaseState.h"

namespace VornFramework::Managers::Gameplay {

class EnemyAttackState : public EnemyBaseState, public Core::StateMachine::IPhysicsUpdateableState {
public:
    EnemyAttackState(Core::StateMachine::IStateManager<EnemyStateType>& stateManager,
                     EnemyStateType stateType, BaseEnemy& enemy, float interval)
        : EnemyBaseState(stateManager, stateType, enemy), Interval(interval) {}

    void OnEnter() override;
    void OnPhysicsUpdate() override;
    void OnExit() override;

    /// Seconds left before the next attack.
    float CoolDown = 0;
    /// Seconds between attacks.
    float Interval;
};

}  // namespace VornFramework::Managers::Gameplay
