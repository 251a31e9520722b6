/*
 * Works out a shot by easing a centre towards the followed object, keeping it inside the bounds
 * and adding noise on top. While a brain is joined, this class leaves the camera alone; otherwise
 * OnLateFrame places the camera itself through UpdateCamera. Joining is tried on enabling and
 * again each late frame until a brain is found, and disabling leaves it. Pointers set from outside
 * are checked against weak references before they are used.
 */
#include "engine/anim/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/anim/CameraBrain.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine::anim {

namespace {

// Counts the enablings of every virtual camera; only the order of two numbers matters.
std::uint64_t gActivations = 0;

}  // namespace

void VirtualCamera::Fields(content::FieldVisitor& v) {
    v.Field("priority", priority);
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
    // Counted up before it is stored, so 0 means never enabled.
    _activation = ++gActivations;
    JoinBrain();
}

void VirtualCamera::OnDisable() {
    // The brain may have been freed first, in which case there is nothing to leave.
    if (CameraBrain* b = _brain.get())
        b->Leave(*this);
    _brain.Reset();
}

void VirtualCamera::JoinBrain() {
    DropIfGone(camera, _cameraSeen);
    if (CameraBrain* b = CameraBrain::Of(TargetCamera()))
        b->Join(*this);
}

Vec2 VirtualCamera::Confined(Vec2 c, float halfHeight, float aspect) const {
    // Half height 5 at aspect 1.6 gives half width 8: in bounds from 0 to 40 the centre stays
    // between 8 and 32, while bounds only 12 wide put it at 6. That early return also keeps
    // clamp's lower limit below its upper one.
    float halfWidth = halfHeight * aspect;
    auto axis = [](float v, float lo, float size, float half) {
        // A view wider than the bounds is centred on them.
        if (size <= 2 * half)
            return lo + size / 2;
        return std::clamp(v, lo + half, lo + size - half);
    };
    return {axis(c.x, bounds.x, bounds.width, halfWidth),
            axis(c.y, bounds.y, bounds.height, halfHeight)};
}

CameraShot VirtualCamera::UpdateShot(float dt, const render::Camera& lens, const CameraShot& base) {
    // Only the first shot starts from the camera's own position; later ones go on from the stored
    // centre.
    if (!_started) {
        _centre = base.position;
        _started = true;
    }
    DropIfGone(follow, _followSeen);
    // Without a target the centre is its own goal, so the view holds still.
    Vec2 desired = follow ? follow->transform().position().xy() + followOffset : _centre;
    if (_snap) {
        _centre = desired;
        _snap = false;
    } else {
        // Covers a share of the gap that depends on time, not on the number of frames: with
        // damping 0.3, 0.3 seconds close about 63% of it, in one step or in several.
        auto approach = [dt](float from, float to, float time) {
            if (time <= 0)
                return to;
            return from + (to - from) * (1 - std::exp(-std::max(dt, 0.0f) / time));
        };
        _centre = {approach(_centre.x, desired.x, damping.x),
                   approach(_centre.y, desired.y, damping.y)};
    }
    float size = orthographicSize > 0 ? orthographicSize : base.orthographicSize;
    // The confined centre is stored, so when the target comes back the view sets off from the edge
    // at once.
    if (confine)
        _centre = Confined(_centre, size, lens.aspect());
    noise.Advance(dt);
    // Noise is added to the result only; stored in the centre, it would pile up from frame to
    // frame. It may carry the view slightly past the bounds.
    return {_centre + noise.PositionOffset(), size, base.roll + noise.RotationOffset()};
}

void VirtualCamera::UpdateCamera(float dt) {
    DropIfGone(camera, _cameraSeen);
    render::Camera* cam = TargetCamera();
    if (!cam)
        return;
    Transform& t = cam->transform();
    // Taken once, before the first write: later the camera's rotation already holds noise, which
    // would add to itself if read back as the base.
    if (!_rollCaptured) {
        _baseRoll = t.rotation();
        _rollCaptured = true;
    }
    CameraShot shot = UpdateShot(dt, *cam, {t.position().xy(), cam->orthographicSize, _baseRoll});
    cam->orthographicSize = shot.orthographicSize;
    // Keeps the camera's own depth, as a shot has only x and y.
    t.SetPosition(Vec3{shot.position, t.position().z});
    t.SetRotation(shot.roll);
}

void VirtualCamera::OnLateFrame() {
    // A brain that drives its camera moves its shot on; it looks for one it has not joined.
    if (!_brain)
        JoinBrain();
    if (!_brain)
        UpdateCamera(Time().deltaTime);
}

}  // namespace engine::anim
