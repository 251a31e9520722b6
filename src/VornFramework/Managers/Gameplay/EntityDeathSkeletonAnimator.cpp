#include "VornFramework/Managers/Gameplay/EntityDeathSkeletonAnimator.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace VornFramework::Managers::Gameplay {

void EntityDeathSkeletonAnimator::Fields(engine::content::FieldVisitor& v) {
    v.Field("skeletonAnimation", skeletonAnimation);
    v.Field("deathAnimationName", deathAnimationName);
}

void EntityDeathSkeletonAnimator::AnimateDeath() {
    if (!skeletonAnimation) {
        engine::log::WarningOnce("EntityDeathSkeletonAnimator on {0}: no skeletonAnimation set",
                                 gameObject().Path());
        return;
    }
    skeletonAnimation->state().ClearTrack(0);
    skeletonAnimation->state().SetAnimation(0, deathAnimationName, false);
}

}  // namespace VornFramework::Managers::Gameplay
