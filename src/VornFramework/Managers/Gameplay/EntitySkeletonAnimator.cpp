/*
 * Drives two tracks of the rig: calls from the actor pick a looping base animation through
 * PlayBase, and a hit runs once above it until AnimationCompleted empties its track. OnCreate has
 * to find the animation player first; without one, each call that plays something does nothing.
 * Independently of the tracks, OnFrame rewrites the local position.
 */
#include "VornFramework/Managers/Gameplay/EntitySkeletonAnimator.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace VornFramework::Managers::Gameplay {

void EntitySkeletonAnimator::Fields(engine::content::FieldVisitor& v) {
    v.Field("moveAnimationName", moveAnimationName);
    v.Field("damagedAnimationName", damagedAnimationName);
    v.Field("idleAnimationName", idleAnimationName);
    v.Field("attackAnimationName", attackAnimationName);
    v.Field("deathAnimationName", deathAnimationName);
}

void EntitySkeletonAnimator::OnCreate() {
    // Taken before the early return below, because OnFrame uses it whether or not a player was
    // found.
    _originalPosition = transform().localPosition();
    _skeletonAnimation = gameObject().GetComponent<engine::anim::SkeletonAnimation>();
    if (!_skeletonAnimation) {
        engine::log::Error("EntitySkeletonAnimator on {0}: no SkeletonAnimation beside it",
                           gameObject().Path());
        return;
    }
    _trackState = &_skeletonAnimation->state();
    _skeleton = &_skeletonAnimation->skeleton();
    _completedSubscription = _trackState->Complete.Add(
        [this](const engine::anim::TrackEntry& entry) { AnimationCompleted(entry); });
}

void EntitySkeletonAnimator::OnFrame() {
    // Depth follows the height in the world: lower actors are nearer the viewer. The height
    // comes from the parent's placement, as the rig's own world placement would: working that
    // out here, only to mark it and its parts stale again at once, cost a crowd dear.
    engine::Transform& t = transform();
    engine::Vec3 local = t.localPosition();
    const engine::Transform* parent = t.parent();
    float height = parent ? parent->TransformPoint(local).y : local.y;
    // Only z changes from frame to frame. Under an unrotated, unscaled parent at y 4, a local y of
    // 0.5 gives height 4.5, and that becomes the local z.
    t.SetLocalPosition({_originalPosition.x, _originalPosition.y, height});
}

void EntitySkeletonAnimator::OnDestroy() {
    // The handler captures this, so it must not stay registered once the component is gone. After
    // a failed OnCreate there is nothing to remove.
    if (_trackState && _completedSubscription)
        _trackState->Complete.Remove(_completedSubscription);
    _completedSubscription = 0;
}

void EntitySkeletonAnimator::PlayBase(const std::string& name) {
    if (_trackState)
        _trackState->SetAnimation(0, name, true);
}

void EntitySkeletonAnimator::SwitchToIdle() {
    PlayBase(idleAnimationName);
}

void EntitySkeletonAnimator::SwitchToDying() {
    PlayBase(deathAnimationName);
}

void EntitySkeletonAnimator::SetIsAttacking(bool isAttacking) {
    PlayBase(isAttacking ? attackAnimationName : idleAnimationName);
}

void EntitySkeletonAnimator::SetIsMoving(bool isMoving, float actionSpeedModifier) {
    PlayBase(isMoving ? moveAnimationName : idleAnimationName);
    // The speed belongs to the whole state, so it also governs the hit on track 1 and stays in
    // force for later animations until the next call here.
    if (_trackState)
        _trackState->timeScale = actionSpeedModifier;
}

void EntitySkeletonAnimator::SetIsCrowdControlled(bool /*isCrowdControlled*/) {
    PlayBase(damagedAnimationName);
}

void EntitySkeletonAnimator::AnimateTakeDamage() {
    if (!_trackState)
        return;
    // A hit that lands while an earlier one still plays discards it and starts the animation
    // afresh.
    _trackState->ClearTrack(1);
    _trackState->SetEmptyAnimation(1, 0);
    if (engine::anim::TrackEntry* entry = _trackState->SetAnimation(1, damagedAnimationName, false))
        entry->mixBlend = engine::anim::MixBlend::Replace;
}

void EntitySkeletonAnimator::AnimationCompleted(const engine::anim::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    // Entries are told apart by name, not by track. This check comes first, so if death and hit
    // share one name, nothing is cleared.
    if (name == deathAnimationName)
        return;
    if (name == damagedAnimationName) {
        // The hit overlay is over; track 0 shows alone again.
        _trackState->ClearTrack(1);
        _trackState->SetEmptyAnimation(1, 0);
    }
}

}  // namespace VornFramework::Managers::Gameplay
