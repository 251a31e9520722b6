/*
 * Relays animation triggers to the current state; the cast yields null, and the trigger is
 * dropped, when there is none.
 */
#include "VornFramework/Managers/Gameplay/Player/PlayerStateManager.h"

#include "VornFramework/Managers/Gameplay/Player/PlayerStates.h"

namespace VornFramework::Managers::Gameplay {

void PlayerStateManager::AnimationTriggerEvent(AnimationTriggerType type) {
    if (auto* state = dynamic_cast<PlayerBaseState*>(CurrentState()))
        state->AnimationTrigerEvent(type);
}

}  // namespace VornFramework::Managers::Gameplay
