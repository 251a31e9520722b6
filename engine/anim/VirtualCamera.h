#pragma once
// A shot of the scene: follows a target with damping, keeps the view inside bounds when
// asked, sets the camera's size, and adds the noise channel's wander on top. Its shot moves
// on after every frame's updates, in game time, so the view stands still while the game is
// paused.
//
// On its own it drives its camera (the main camera unless one is named). When that camera
// has a CameraBrain, the brain drives it instead: of the brain's enabled virtual cameras the
// one with the highest priority is live (between equals the one enabled last), and a change
// of live camera blends the view from one shot to the other.
//
// Content fields: "priority", "follow" (object), "followOffset", "damping" (seconds per
// axis; 0 holds the target exactly), "confine" and "bounds" (world rectangle the view stays
// in), "orthographicSize" (0 leaves the camera's), "camera" (optional), "noise"
// (CameraNoise). Operations for event lists and timelines: SetPriority (a number),
// SetFollow (an object).
#include <cstdint>
#include <memory>

#include "engine/anim/CameraNoise.h"
#include "engine/anim/CameraShot.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Camera.h"

namespace engine::anim {

class CameraBrain;

class VirtualCamera : public Component {
public:
    /// Among the virtual cameras of one brain the highest priority is live.
    int priority = 10;
    GameObject* follow = nullptr;
    Vec2 followOffset{};
    Vec2 damping{0.3f, 0.3f};
    bool confine = false;
    Rect bounds{};
    float orthographicSize = 0;
    render::Camera* camera = nullptr;
    CameraNoise noise;

    void Fields(content::FieldVisitor& v);

    /// Changes the priority; the brain picks its live camera again at its next update.
    void SetPriority(int value) { priority = value; }
    /// Follows another target (null: holds where it is), moving there with its damping.
    void SetFollow(GameObject* target) { follow = target; }

    /// The camera it drives this frame: `camera`, else the runtime's main camera; null if none.
    render::Camera* TargetCamera() const;
    /// Where the view is centred, before noise.
    Vec2 centre() const { return _centre; }
    /// Puts the view on the target at once, without damping (on the next update).
    void SnapToTarget() { _snap = true; }
    /// Rises each time a virtual camera is enabled: of two with the same priority the one
    /// with the higher number was enabled last.
    std::uint64_t activation() const { return _activation; }
    /// The brain that drives its camera, while one does.
    CameraBrain* brain() const { return _brain.get(); }

    /// Moves the shot on by `deltaTime` seconds and returns it. `base` is the camera's own
    /// view: where a shot that has no target yet starts, the size when `orthographicSize` is
    /// 0, and the roll the noise turns about.
    CameraShot UpdateShot(float deltaTime, const render::Camera& lens, const CameraShot& base);
    /// Moves the shot on by `deltaTime` seconds and places the camera, as a virtual camera
    /// without a brain does after every frame's updates.
    void UpdateCamera(float deltaTime);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    friend class CameraBrain;

    Vec2 Confined(Vec2 centre, float halfHeight, float aspect) const;
    // The fields are plain pointers that the content or the game sets; a weak reference
    // taken when a new one shows up tells later whether it has been freed, without touching
    // it. Clears the field once its target is gone.
    template <class T>
    static void DropIfGone(T*& field, WeakRef<T>& seen);
    // Joins the brain of its camera, if that camera has one.
    void JoinBrain();

    Vec2 _centre{};
    float _baseRoll = 0;
    bool _snap = true;
    bool _started = false;
    bool _rollCaptured = false;
    std::uint64_t _activation = 0;
    WeakRef<GameObject> _followSeen;
    WeakRef<render::Camera> _cameraSeen;
    WeakRef<CameraBrain> _brain;
};

}  // namespace engine::anim
