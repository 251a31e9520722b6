#pragma once
// The player character's machine; a fresh one per player, made by the gameplay scene's scope.
#include "Core/StateMachine/StateManager.h"
#include "VornFramework/Managers/Gameplay/AnimationTriggerType.h"
#include "VornFramework/Managers/Gameplay/Player/PlayerStateType.h"

namespace VornFramework::Managers::Gameplay {

class PlayerStateManager : public Core::StateMachine::StateManager<PlayerStateType> {
public:
    explicit PlayerStateManager(Core::StateMachine::StateMachineUpdater& stateMachineUpdater)
        : StateManager(stateMachineUpdater) {}

    /// Hands an animation's moment to the current state, when there is one.
    void AnimationTriggerEvent(AnimationTriggerType type);
};

}  // namespace VornFramework::Managers::Gameplay
