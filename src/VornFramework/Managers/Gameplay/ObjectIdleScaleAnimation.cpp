/*
 * Keeps one looping tween at a time, killing the old one before each start. Enabling does nothing
 * until the first frame has recorded the starting scale.
 */
#include "VornFramework/Managers/Gameplay/ObjectIdleScaleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace VornFramework::Managers::Gameplay {

void ObjectIdleScaleAnimation::OnFirstFrame() {
    _startScale = transform().localScale();
    _started = true;
    StartLoop();
}

void ObjectIdleScaleAnimation::OnEnable() {
    if (!_started)
        return;
    // A killed loop leaves the object mid-swell. Starting from there, say at 1.05 of a 1.1 peak,
    // would shrink the swing for good.
    transform().SetLocalScale(_startScale);
    StartLoop();
}

void ObjectIdleScaleAnimation::StartLoop() {
    _loop.Kill();
    _loop = engine::tween::Scale(transform(), _startScale * scaleMultiplier, duration)
                .SetEase(engine::tween::Ease::InOutSine)
                .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

// An endless loop left behind would run on (and pile up) over a long session.
void ObjectIdleScaleAnimation::OnDisable() {
    _loop.Kill();
}
void ObjectIdleScaleAnimation::OnDestroy() {
    _loop.Kill();
}

}  // namespace VornFramework::Managers::Gameplay
