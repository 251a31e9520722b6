#pragma once
// An actor's art played on the rig of the skeletal animation beside it: the base animation on
// track 0 (idle, walk, attack, crowd control, death) and the hit laid over it on track 1 until
// it completes. Every frame the art keeps its starting offset inside the actor and takes its
// depth from its height in the world, so lower actors draw in front.
#include <string>

#include "VornFramework/Managers/Gameplay/EntityAnimator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine::anim {
class AnimationState;
class Skeleton;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine::anim

namespace VornFramework::Managers::Gameplay {

class EntitySkeletonAnimator : public EntityAnimator {
public:
    /// Editor: the names of the rig's animations.
    std::string moveAnimationName;
    std::string damagedAnimationName;
    std::string idleAnimationName;
    std::string attackAnimationName;
    std::string deathAnimationName;

    void Fields(engine::content::FieldVisitor& v);

    void SwitchToIdle() override;
    void SwitchToDying() override;
    void SetIsAttacking(bool isAttacking) override;
    /// Plays the walk or the idle, then sets the tracks' speed to `actionSpeedModifier` either
    /// way.
    void SetIsMoving(bool isMoving, float actionSpeedModifier) override;
    /// Plays the hit animation whatever `isCrowdControlled` says.
    void SetIsCrowdControlled(bool isCrowdControlled) override;
    /// Lays the hit animation over the base one, once, replacing its pose while it plays.
    void AnimateTakeDamage() override;

    /// The animation player found beside it on creation (null before, or when there is none).
    engine::anim::SkeletonAnimation* skeletonAnimation() const { return _skeletonAnimation; }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void PlayBase(const std::string& name);
    void AnimationCompleted(const engine::anim::TrackEntry& entry);

    engine::anim::SkeletonAnimation* _skeletonAnimation = nullptr;
    engine::anim::AnimationState* _trackState = nullptr;
    engine::anim::Skeleton* _skeleton = nullptr;
    engine::Vec3 _originalPosition{};
    engine::Subscription _completedSubscription = 0;
};

}  // namespace VornFramework::Managers::Gameplay
