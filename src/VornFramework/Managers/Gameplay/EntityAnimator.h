#pragma once
// The art of an actor as its states see it: idle, moving, attacking, hit, crowd-controlled and
// dying. The states call these and never touch the rig; each kind of art implements them.
#include "VornFramework/Managers/Gameplay/AnimationTriggerType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace VornFramework::Managers::Gameplay {

/// Abstract: every call does nothing until an implementation says otherwise.
class EntityAnimator : public engine::Component {
public:
    ~EntityAnimator() override = 0;

    /// Raised with the moments of an animation the actor may react to (its entity relays them
    /// when it is set up to).
    engine::Event<AnimationTriggerType> OnAnimationTrigger;

    virtual void SwitchToDying() {}
    virtual void SwitchToIdle() {}
    virtual void AnimateTakeDamage() {}
    /// Walks (or stands) and plays the art at `actionSpeedModifier` times its speed.
    virtual void SetIsMoving(bool /*isMoving*/, float /*actionSpeedModifier*/) {}
    virtual void SetIsAttacking(bool /*isAttacking*/) {}
    virtual void SetIsCrowdControlled(bool /*isCrowdControlled*/) {}

protected:
    /// Raises OnAnimationTrigger with `type` if anyone listens.
    void TriggerAnimationEvent(AnimationTriggerType type);
};

inline EntityAnimator::~EntityAnimator() = default;

inline void EntityAnimator::TriggerAnimationEvent(AnimationTriggerType type) {
    if (OnAnimationTrigger.HasSubscribers())
        OnAnimationTrigger.Invoke(type);
}

}  // namespace VornFramework::Managers::Gameplay
