#include "engine/anim/SkeletonAnimation.h"

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine::anim {

namespace {

// The room around a camera's view, as a share of its height, in which rigs are still posed:
// a rig's parts reach past the object it stands on, and the camera may move before drawing.
constexpr float kViewMargin = 0.25f;

// The world areas the enabled cameras show, grown by the margin: worked out once a frame and
// shared by every rig of the runtime.
struct Views {
    std::uint64_t runtime = 0;
    long long frame = -1;
    std::vector<Rect> areas;
};

const Views& ViewsOf(const Runtime& runtime) {
    thread_local Views views;
    long long frame = runtime.time().frameCount;
    if (views.runtime == runtime.id() && views.frame == frame)
        return views;
    views.runtime = runtime.id();
    views.frame = frame;
    views.areas.clear();
    // A camera's view needs the screen's size; a runtime without a screen draws nothing.
    if (!runtime.GetSystem<render::Screen>())
        return views;
    for (render::Camera* camera : runtime.Enabled<render::Camera>()) {
        Rect view = camera->WorldView();
        float margin = view.height * kViewMargin;
        views.areas.push_back(
            {view.x - margin, view.y - margin, view.width + 2 * margin, view.height + 2 * margin});
    }
    return views;
}

}  // namespace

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
    _bound = _skeleton.bound();
}

void SkeletonAnimation::OnCreate() {
    if (!skeletonData)
        log::Error("SkeletonAnimation on '{0}' has no skeleton data", gameObject().Path());
    Rebind();
    if (skeletonData && !animationName.empty())
        _state.SetAnimation(0, animationName, loop);
}

void SkeletonAnimation::OnLateFrame() {
    if (!_bound)
        return;
    float dt = unscaledTime ? Time().unscaledDeltaTime : Time().deltaTime;
    _state.Update(dt * timeScale);
    // The pose is built from the tracks alone, so one left out now costs nothing later.
    if (InView())
        _state.Apply(_skeleton);
    // The base track's clock is what the next frame reads first.
    WarmBeforeTurn(_state.GetCurrent(0));
}

bool SkeletonAnimation::InView() const {
    const Views& views = ViewsOf(runtime());
    // With no camera (or no screen) every rig is posed.
    if (views.areas.empty())
        return true;
    // From the parent's placement rather than the rig's own: working that out would make the
    // parent's next move walk down to the rig and its parts.
    const Transform& t = transform();
    Vec3 local = t.localPosition();
    const Transform* parent = t.parent();
    Vec2 at = (parent ? parent->TransformPoint(local) : local).xy();
    for (const Rect& area : views.areas)
        if (area.Contains(at))
            return true;
    return false;
}

}  // namespace engine::anim
