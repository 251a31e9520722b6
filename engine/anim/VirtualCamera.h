#pragma once
// Drives a camera (the main camera unless one is named): follows a target with damping,
// keeps the view inside bounds when asked, sets the camera's size, and adds the noise
// channel's wander on top. It moves the camera after every frame's updates, in game time,
// so the view stands still while the game is paused.
//
// Content fields: "follow" (object), "followOffset", "damping" (seconds per axis; 0 holds
// the target exactly), "confine" and "bounds" (world rectangle the view stays in),
// "orthographicSize" (0 leaves the camera's), "camera" (optional), "noise" (CameraNoise).
#include <memory>

#include "engine/anim/CameraNoise.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Camera.h"

namespace engine::anim {

class VirtualCamera : public Component {
public:
    GameObject* follow = nullptr;
    Vec2 followOffset{};
    Vec2 damping{0.3f, 0.3f};
    bool confine = false;
    Rect bounds{};
    float orthographicSize = 0;
    render::Camera* camera = nullptr;
    CameraNoise noise;

    void Fields(content::FieldVisitor& v);

    /// The camera it drives this frame: `camera`, else the runtime's main camera; null if none.
    render::Camera* TargetCamera() const;
    /// Where the view is centred, before noise.
    Vec2 centre() const { return _centre; }
    /// Puts the view on the target at once, without damping (on the next update).
    void SnapToTarget() { _snap = true; }

    /// Moves the view on by `deltaTime` seconds and places the camera. Called after every
    /// frame's updates.
    void UpdateCamera(float deltaTime);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    Vec2 Confined(Vec2 centre, const render::Camera& cam) const;
    // The fields are plain pointers that the content or the game sets; a weak reference
    // taken when a new one shows up tells later whether it has been freed, without touching
    // it. Clears the field once its target is gone.
    template <class T>
    static void DropIfGone(T*& field, WeakRef<T>& seen);

    Vec2 _centre{};
    float _baseRoll = 0;
    bool _snap = true;
    bool _rollCaptured = false;
    WeakRef<GameObject> _followSeen;
    WeakRef<render::Camera> _cameraSeen;
};

}  // namespace engine::anim
