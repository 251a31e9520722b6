#include "VornFramework/Managers/Gameplay/Enemies/EnemyStateManager.h"

#include "VornFramework/Managers/Gameplay/Enemies/States/EnemyBaseState.h"

namespace VornFramework::Managers::Gameplay {

void EnemyStateManager::AnimationTriggerEvent(AnimationTriggerType type) {
    if (auto* state = dynamic_cast<EnemyBaseState*>(CurrentState()))
        state->AnimationTrigerEvent(type);
}

}  // namespace VornFramework::Managers::Gameplay
