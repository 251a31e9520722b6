#pragma once
// Sits beside a camera and drives it from virtual cameras. After every frame's updates it
// moves on the shot of each enabled virtual camera that targets its camera, takes the live
// one (the highest priority; between equals the one enabled last) and places the camera on
// its shot. When the live camera changes, the view blends from where it stood to the new
// shot over the blend's time, eased; a change during a blend starts a new one from where the
// view is then. The first live camera is cut to at once. With no virtual camera left the
// camera stays where it was.
//
// Virtual cameras join the brain of their camera when they are enabled (and when they find
// one later); the brain takes in those already enabled when it is enabled itself.
//
// Content fields: "defaultBlend" ({"time": seconds, "ease": name}).
#include <vector>

#include "engine/anim/CameraShot.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Ease.h"

namespace engine::render {
class Camera;
}

namespace engine::anim {

class VirtualCamera;

/// How one shot gives way to the next: over `time` seconds of game time (0 cuts), eased.
struct CameraBlend {
    float time = 1;
    tween::Ease ease = tween::Ease::InOutSine;

    void Fields(content::FieldVisitor& v);
};

class CameraBrain : public Component {
public:
    CameraBlend defaultBlend;

    void Fields(content::FieldVisitor& v);

    /// The brain on the object of `camera`, if it is active and enabled.
    static CameraBrain* Of(const render::Camera* camera);

    /// The camera it drives: the one on its object; null if there is none.
    render::Camera* camera() const;
    /// The virtual camera whose shot is live, or null.
    VirtualCamera* liveCamera() const { return _live.get(); }
    /// True while the view is blending into the live shot.
    bool isBlending() const { return _blending; }
    /// The virtual cameras that drive its camera now.
    std::vector<VirtualCamera*> virtualCameras() const;

    /// Moves the shots on by `deltaTime` seconds and places the camera. Called after every
    /// frame's updates.
    void UpdateCamera(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    friend class VirtualCamera;

    void Join(VirtualCamera& vcam);
    void Leave(VirtualCamera& vcam);
    void Place(render::Camera& cam, const CameraShot& shot) const;

    struct Shot {
        VirtualCamera* camera;
        CameraShot shot;
    };

    std::vector<WeakRef<VirtualCamera>> _cameras;
    std::vector<Shot> _shots;  // this frame's, kept to reuse the room
    WeakRef<VirtualCamera> _live;
    bool _hadLive = false;
    // The camera's own view, taken the first time the brain drives it.
    CameraShot _base;
    bool _hasBase = false;
    // Where the view stands now, and the blend into the live shot.
    CameraShot _view;
    CameraShot _blendFrom;
    WeakRef<VirtualCamera> _blendFromCamera;  // while the shot blended from goes on
    float _blendTime = 0;
    float _blendElapsed = 0;
    tween::Ease _blendEase = tween::Ease::Linear;
    bool _blending = false;
};

}  // namespace engine::anim
