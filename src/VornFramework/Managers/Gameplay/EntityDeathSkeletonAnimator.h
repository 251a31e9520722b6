#pragma once
// Plays an actor's death once on a skeletal animation of its choice; bound to a death's
// event list.
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine::anim {
class SkeletonAnimation;
}

namespace VornFramework::Managers::Gameplay {

class EntityDeathSkeletonAnimator : public engine::Component {
public:
    /// Editor: the animation player and the name of its death animation.
    engine::anim::SkeletonAnimation* skeletonAnimation = nullptr;
    std::string deathAnimationName;

    void Fields(engine::content::FieldVisitor& v);

    /// Stops what track 0 plays and plays the death there, once.
    void AnimateDeath();
};

}  // namespace VornFramework::Managers::Gameplay
