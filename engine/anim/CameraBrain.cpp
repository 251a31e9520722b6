/*
 * Turns the shots of several virtual cameras into one view each late frame. UpdateCamera drops the
 * entries that no longer belong, moves every remaining shot on, picks the best, then cuts or
 * blends _view to it and hands the result to Place. _view carries over between frames: its
 * position feeds the next shots and it is where a new blend starts. Join, Leave, OnEnable and
 * OnDisable keep the weak list and each virtual camera's reference back to its brain in step.
 */
#include "engine/anim/CameraBrain.h"

#include <algorithm>

#include "engine/anim/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/EaseNames.h"

namespace engine::anim {

void CameraBlend::Fields(content::FieldVisitor& v) {
    v.Field("time", time);
    v.Field("ease", ease);
}

void CameraBrain::Fields(content::FieldVisitor& v) {
    v.Field("defaultBlend", defaultBlend);
}

CameraBrain* CameraBrain::Of(const render::Camera* camera) {
    if (!camera)
        return nullptr;
    auto* brain = camera->gameObject().GetComponent<CameraBrain>();
    return brain && brain->IsActiveAndEnabled() ? brain : nullptr;
}

render::Camera* CameraBrain::camera() const {
    return gameObject().GetComponent<render::Camera>();
}

std::vector<VirtualCamera*> CameraBrain::virtualCameras() const {
    std::vector<VirtualCamera*> out;
    for (const auto& v : _cameras)
        if (VirtualCamera* vcam = v.get())
            out.push_back(vcam);
    return out;
}

// Joining again leaves the single entry in place, so a virtual camera's shot is not moved on twice
// in a frame.
void CameraBrain::Join(VirtualCamera& vcam) {
    vcam._brain = this;
    if (std::none_of(_cameras.begin(), _cameras.end(), [&](auto& v) { return v.refersTo(&vcam); }))
        _cameras.emplace_back(vcam);
}

void CameraBrain::Leave(VirtualCamera& vcam) {
    vcam._brain.Reset();
    std::erase_if(_cameras, [&](auto& v) { return v.refersTo(&vcam); });
}

void CameraBrain::OnEnable() {
    // Those enabled before it; later ones join by themselves.
    render::Camera* cam = camera();
    for (VirtualCamera* vcam : runtime().Enabled<VirtualCamera>())
        if (!vcam->brain() && vcam->TargetCamera() == cam)
            Join(*vcam);
}

void CameraBrain::OnDisable() {
    for (auto& v : _cameras)
        if (VirtualCamera* vcam = v.get())
            vcam->_brain.Reset();
    _cameras.clear();
    _live.Reset();
    _blendFromCamera.Reset();
    _blending = false;
    // The next update reads the view from the camera afresh, so whatever moved it in the meantime
    // is taken into account.
    _hasBase = false;
}

void CameraBrain::OnLateFrame() {
    UpdateCamera(Time().deltaTime);
}

void CameraBrain::UpdateCamera(float dt) {
    render::Camera* cam = camera();
    if (!cam)
        return;
    if (!_hasBase) {
        Transform& t = cam->transform();
        _base = {t.position().xy(), cam->orthographicSize, t.rotation()};
        _view = _base;
        _hasBase = true;
    }
    // Every shot moves on, live or not, so one that goes live is already where it belongs.
    // A camera switched off, gone, or now aimed at another camera leaves.
    std::erase_if(_cameras, [&](WeakRef<VirtualCamera>& v) {
        VirtualCamera* vcam = v.get();
        bool stays = vcam && vcam->IsActiveAndEnabled() && vcam->TargetCamera() == cam;
        // The reference back goes with the list entry, or the virtual camera would still name this
        // brain after leaving it.
        if (vcam && !stays)
            vcam->_brain.Reset();
        return !stays;
    });
    // Position follows the present view, but size and roll stay as first read, so an earlier
    // shot's zoom or roll does not leak into the base.
    CameraShot base{_view.position, _base.orthographicSize, _base.roll};
    VirtualCamera* best = nullptr;
    CameraShot bestShot;
    _shots.clear();
    for (auto& v : _cameras) {
        VirtualCamera& vcam = *v.get();
        _shots.push_back({&vcam, vcam.UpdateShot(dt, *cam, base)});
        // With priorities 10, 20, 20 and activations 3, 1, 2, the second beats the first on
        // priority and the third beats the second on activation.
        if (!best || vcam.priority > best->priority ||
            (vcam.priority == best->priority && vcam.activation() > best->activation())) {
            best = &vcam;
            bestShot = _shots.back().shot;
        }
    }
    auto shotOf = [&](const VirtualCamera* vcam) -> const CameraShot* {
        for (const Shot& s : _shots)
            if (s.camera == vcam)
                return &s.shot;
        return nullptr;
    };
    if (!best) {
        // Nothing to show: the camera stays where it was.
        _live.Reset();
        // _view and _hadLive are kept, so a virtual camera that turns up later is blended to from
        // here if one was live before.
        _blending = false;
        return;
    }

    bool switched = !_live.refersTo(best);
    if (switched) {
        VirtualCamera* previous = _live.get();
        if (_hadLive && defaultBlend.time > 0) {
            // From the shot that was live while it goes on; from where the view stands when
            // that one has gone or a blend was under way.
            bool previousGoesOn = previous && !_blending && shotOf(previous);
            _blendFromCamera = previousGoesOn ? WeakRef<VirtualCamera>(previous) : nullptr;
            _blendFrom = _view;
            _blendTime = defaultBlend.time;
            _blendEase = defaultBlend.ease;
            _blendElapsed = 0;
            _blending = true;
        } else {
            _blending = false;
        }
        _live = best;
        _hadLive = true;
    }

    if (_blending) {
        if (!switched)
            _blendElapsed += dt;
        // While the old camera still has a shot this frame, the blend's start moves with it; once
        // it has none, the last start stored stays.
        if (VirtualCamera* from = _blendFromCamera.get())
            if (const CameraShot* s = shotOf(from))
                _blendFrom = *s;
        // The divisor is above 0, since a blend starts only with a positive time. The frame of the
        // switch gives 0; with a time of 1 and steps of 0.25 the next ones give 0.25, 0.5 and
        // 0.75, then the blend ends on bestShot.
        float t = _blendElapsed / _blendTime;
        // Frame times summed in floats fall a hair short of the whole.
        if (t >= 1 - 1e-5f) {
            _blending = false;
            _blendFromCamera.Reset();
            _view = bestShot;
        } else {
            _view = CameraShot::Between(_blendFrom, bestShot, tween::Evaluate(_blendEase, t));
        }
    } else {
        _view = bestShot;
    }
    Place(*cam, _view);
}

void CameraBrain::Place(render::Camera& cam, const CameraShot& shot) const {
    Transform& t = cam.transform();
    // Shots are flat, so the camera keeps its own z.
    t.SetPosition(Vec3{shot.position, t.position().z});
    t.SetRotation(shot.roll);
    cam.orthographicSize = shot.orthographicSize;
}

}  // namespace engine::anim
