#include "engine/anim/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine::anim {

void VirtualCamera::Fields(content::FieldVisitor& v) {
    v.Field("follow", follow);
    v.Field("followOffset", followOffset);
    v.Field("damping", damping);
    v.Field("confine", confine);
    v.Field("bounds", bounds);
    v.Field("orthographicSize", orthographicSize);
    v.Field("camera", camera);
    v.Field("noise", noise);
}

template <class T>
void VirtualCamera::DropIfGone(T*& field, WeakRef<T>& seen) {
    if (!field)
        return;
    if (!seen.refersTo(field))
        seen = field;  // just set, so it exists
    if (!seen)
        field = nullptr;
}

render::Camera* VirtualCamera::TargetCamera() const {
    return camera ? camera : render::Camera::Main(runtime());
}

void VirtualCamera::OnCreate() {
    // Each camera wanders its own way, the same way on every run.
    noise.Seed(static_cast<std::uint32_t>(std::hash<std::string>{}(gameObject().Path())));
}

void VirtualCamera::OnEnable() {
    _snap = true;
}

Vec2 VirtualCamera::Confined(Vec2 c, const render::Camera& cam) const {
    float halfHeight = cam.orthographicSize;
    float halfWidth = halfHeight * cam.aspect();
    auto axis = [](float v, float lo, float size, float half) {
        // A view wider than the bounds is centred on them.
        if (size <= 2 * half)
            return lo + size / 2;
        return std::clamp(v, lo + half, lo + size - half);
    };
    return {axis(c.x, bounds.x, bounds.width, halfWidth),
            axis(c.y, bounds.y, bounds.height, halfHeight)};
}

void VirtualCamera::UpdateCamera(float dt) {
    DropIfGone(camera, _cameraSeen);
    render::Camera* cam = TargetCamera();
    if (!cam)
        return;
    if (!_rollCaptured) {
        _baseRoll = cam->transform().rotation();
        _centre = cam->transform().position().xy();
        _rollCaptured = true;
    }
    DropIfGone(follow, _followSeen);
    Vec2 desired = follow ? follow->transform().position().xy() + followOffset : _centre;
    if (_snap) {
        _centre = desired;
        _snap = false;
    } else {
        auto approach = [dt](float from, float to, float time) {
            if (time <= 0)
                return to;
            return from + (to - from) * (1 - std::exp(-std::max(dt, 0.0f) / time));
        };
        _centre = {approach(_centre.x, desired.x, damping.x),
                   approach(_centre.y, desired.y, damping.y)};
    }
    if (orthographicSize > 0)
        cam->orthographicSize = orthographicSize;
    if (confine)
        _centre = Confined(_centre, *cam);
    noise.Advance(dt);
    Vec2 shake = noise.PositionOffset();
    Transform& t = cam->transform();
    t.SetPosition(Vec3{_centre + shake, t.position().z});
    t.SetRotation(_baseRoll + noise.RotationOffset());
}

void VirtualCamera::OnLateFrame() {
    UpdateCamera(Time().deltaTime);
}

}  // namespace engine::anim
