#pragma once
// The base of an enemy's states: a state of the enemy's machine that knows its enemy.
#include "Core/StateMachine/State.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemyStateType.h"
#include "VornFramework/Managers/Gameplay/EntityAnimator.h"

namespace VornFramework::Managers::Gameplay {

class BaseEnemy;

class EnemyBaseState : public Core::StateMachine::State<EnemyStateType> {
public:
    /// An animation moment of the enemy's art; no enemy state acts on one.
    virtual void AnimationTrigerEvent(AnimationTriggerType /*type*/) {}

    BaseEnemy& Enemy() const { return _enemy; }

protected:
    EnemyBaseState(Core::StateMachine::IStateManager<EnemyStateType>& stateManager,
                   EnemyStateType stateType, BaseEnemy& enemy)
        : State(stateManager, stateType), _enemy(enemy) {}

private:
    BaseEnemy& _enemy;
};

}  // namespace VornFramework::Managers::Gameplay
