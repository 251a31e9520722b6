#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::anim {

void SkeletonAnimation::Fields(content::FieldVisitor& v) {
    v.Field("skeletonData", skeletonData);
    v.Field("animationName", animationName);
    v.Field("loop", loop);
    v.Field("timeScale", timeScale);
    v.Field("unscaledTime", unscaledTime);
}

void SkeletonAnimation::Rebind() {
    _state.SetData(skeletonData);
    if (skeletonData)
        _skeleton.Bind(gameObject(), *skeletonData);
}

void SkeletonAnimation::OnCreate() {
    if (!skeletonData)
        log::Error("SkeletonAnimation on '{0}' has no skeleton data", gameObject().Path());
    Rebind();
    if (skeletonData && !animationName.empty())
        _state.SetAnimation(0, animationName, loop);
}

void SkeletonAnimation::OnLateFrame() {
    if (!_skeleton.bound())
        return;
    float dt = unscaledTime ? Time().unscaledDeltaTime : Time().deltaTime;
    _state.Update(dt * timeScale);
    _state.Apply(_skeleton);
}

}  // namespace engine::anim
