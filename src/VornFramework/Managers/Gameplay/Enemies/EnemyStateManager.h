#pragma once
// The machine of one enemy; the gameplay scene makes a new one for every enemy.
#include "Core/StateMachine/StateManager.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemyStateType.h"
#include "VornFramework/Managers/Gameplay/EntityAnimator.h"

namespace VornFramework::Managers::Gameplay {

class EnemyStateManager : public Core::StateMachine::StateManager<EnemyStateType> {
public:
    explicit EnemyStateManager(Core::StateMachine::StateMachineUpdater& stateMachineUpdater)
        : StateManager(stateMachineUpdater) {}

    /// Hands an animation moment to the current state, if it is an enemy state.
    void AnimationTriggerEvent(AnimationTriggerType type);
};

}  // namespace VornFramework::Managers::Gameplay
