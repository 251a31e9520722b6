#pragma once
// Lets the player drag the lobby's camera up and down with a finger: the lobby follows the
// finger, the camera stays within its vertical range and eases towards where the last drag
// put it. Sideways movement is ignored.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine::render {
class Camera;
}
namespace Core::Input {
class InputManager;
}

namespace VornFramework::Lobby {

class LobbyCameraManager;

class LobbyCameraHandler : public engine::Component {
public:
    /// The camera's resting depth and the range its height stays in.
    static constexpr float CameraZ = -10;
    static constexpr float MinCameraY = 0, MaxCameraY = 12;
    /// A finger must move further than this (world units) from where it came down before
    /// the camera follows it.
    static constexpr float DragThreshold = 0.3f;
    /// The camera counts as arrived within this distance of its target.
    static constexpr float ArriveDistance = 0.1f;
    /// How much of the way to the target the camera covers per second of game time (as a
    /// share of the frame's delta, at most all of it).
    static constexpr float EaseRate = 4;

    /// Container hook: the primary touch and the lobby's camera.
    void Construct(Core::Input::InputManager& inputManager, LobbyCameraManager& lobbyCameraManager);

    /// Where the camera is heading; (0, 0, CameraZ) until the first drag.
    engine::Vec3 TargetPosition() const { return _targetPosition; }
    bool IsTouching() const { return _isTouching; }

protected:
    /// Takes the camera and aims it at the start of the range.
    void OnFirstFrame() override;
    /// Listens to the primary touch while enabled.
    void OnEnable() override;
    void OnDisable() override;
    /// While a finger is down, moves the target against the finger's travel.
    void OnFrame() override;
    /// Eases the camera towards the target until it is close enough.
    void OnLateFrame() override;

private:
    void OnTouchStarted(engine::Vec2 position, float time);
    void OnTouchEnded(engine::Vec2 position, float time);
    engine::Vec3 WorldPointAt(engine::Vec2 screen) const;

    Core::Input::InputManager* _inputManager = nullptr;
    LobbyCameraManager* _lobbyCameraManager = nullptr;
    engine::Vec3 _touchStart;
    bool _isTouching = false;
    engine::Vec3 _targetPosition{0, 0, CameraZ};
    engine::render::Camera* _camera = nullptr;
    engine::Subscription _startedSubscription = 0, _endedSubscription = 0;
};

}  // namespace VornFramework::Lobby
