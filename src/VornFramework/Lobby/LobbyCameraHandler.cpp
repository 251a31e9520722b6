/*
 * Turns a finger drag into vertical camera movement in two steps per frame. Touch events record
 * where the finger came down in world space, OnFrame converts the finger's travel into a target
 * position, and OnLateFrame moves the camera part of the way there. Only the target links the two
 * steps, so the camera keeps easing after the finger lifts. Construct must run before the
 * component is enabled, because OnEnable uses the input manager.
 */
#include "VornFramework/Lobby/LobbyCameraHandler.h"

#include <algorithm>

#include "Core/Input/InputManager.h"
#include "VornFramework/Lobby/LobbyCameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace VornFramework::Lobby {

void LobbyCameraHandler::Construct(Core::Input::InputManager& inputManager,
                                   LobbyCameraManager& lobbyCameraManager) {
    _inputManager = &inputManager;
    _lobbyCameraManager = &lobbyCameraManager;
}

void LobbyCameraHandler::OnFirstFrame() {
    _camera = _lobbyCameraManager->MainCamera();
    _targetPosition = {0, 0, CameraZ};
}

void LobbyCameraHandler::OnEnable() {
    // The returned subscriptions are kept because OnDisable needs them to remove exactly these two
    // handlers.
    _startedSubscription = _inputManager->OnPrimaryTouchStarted.Add(
        [this](engine::Vec2 position, float time) { OnTouchStarted(position, time); });
    _endedSubscription = _inputManager->OnPrimaryTouchEnded.Add(
        [this](engine::Vec2 position, float time) { OnTouchEnded(position, time); });
}

void LobbyCameraHandler::OnDisable() {
    _inputManager->OnPrimaryTouchStarted.Remove(_startedSubscription);
    _inputManager->OnPrimaryTouchEnded.Remove(_endedSubscription);
    _startedSubscription = _endedSubscription = 0;
}

engine::Vec3 LobbyCameraHandler::WorldPointAt(engine::Vec2 screen) const {
    return _camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

void LobbyCameraHandler::OnTouchStarted(engine::Vec2 position, float) {
    // A touch before the first frame has no camera to measure it with yet.
    if (!_camera)
        return;
    // Stored in world units, so the drag threshold and the camera's travel use the same scale.
    _touchStart = WorldPointAt(position);
    _isTouching = true;
}

void LobbyCameraHandler::OnTouchEnded(engine::Vec2, float) {
    _isTouching = false;
}

void LobbyCameraHandler::OnFrame() {
    if (!_isTouching || !_camera)
        return;
    engine::Vec3 finger = WorldPointAt(_inputManager->GetPrimaryTouchPosition());
    // With the touch starting at world y 5, the finger now at y 3 and the camera at y 2, travel.y
    // is 2 and the target height 4. The finger's world point moves along with the camera, so the
    // travel is measured afresh each frame.
    engine::Vec3 travel = _touchStart - finger;
    // The length covers sideways movement too, so a sideways drag can pass the threshold, but the
    // target below keeps the camera's current x.
    if (travel.Length() <= DragThreshold)
        return;
    // Against the finger: dragging down shows more of what lies above.
    engine::Vec3 camera = _camera->transform().position();
    _targetPosition = {camera.x, std::clamp(camera.y + travel.y, MinCameraY, MaxCameraY), CameraZ};
}

void LobbyCameraHandler::OnLateFrame() {
    if (!_camera)
        return;
    engine::Transform& camera = _camera->transform();
    engine::Vec3 position = camera.position();
    if (engine::Vec3::Distance(position, _targetPosition) <= ArriveDistance)
        return;
    // A frame of 0.02 s covers 0.08 of the remaining distance; from 0.25 s on the share is 1 and
    // the camera lands on the target. Without the upper limit a long frame could overshoot.
    float share = std::clamp(Time().deltaTime * EaseRate, 0.0f, 1.0f);
    camera.SetPosition(engine::Vec3::Lerp(position, _targetPosition, share));
}

}  // namespace VornFramework::Lobby
