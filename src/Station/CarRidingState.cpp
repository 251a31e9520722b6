#include "Station/CarRidingState.h"

#include "Station/Car.h"
#include "Station/Road.h"
#include "Station/TrafficManager.h"
#include "VornFramework/Managers/Gameplay/EntityAnimator.h"

namespace {
// World units a car covers in one turn of its wheels' clip at its own pace (a wheel of radius
// 0.21 turns once in 0.4 s), so the wheels roll without sliding at any traffic speed.
constexpr float kClipRollSpeed = 2 * 3.14159265f * 0.21f / 0.4f;
}  // namespace

void CarRidingState::OnEnter() {
    if (auto* animator = _car.EntityAnimator)
        animator->SetIsMoving(true, _car.trafficManager().baseCarSpeed / kClipRollSpeed);
}

void CarRidingState::OnExit() {
    if (auto* animator = _car.EntityAnimator)
        animator->SetIsMoving(false, 1);
}

void CarRidingState::OnPhysicsUpdate() {
    TrafficManager& traffic = _car.trafficManager();
    // Cars always drive towards negative x; past the road's end the car has left the picture.
    if (Road* road = _car.road(); road && road->IsPastEnd(_car.transform().position().x)) {
        traffic.ReleaseCar(_car);
        return;
    }
    _car.SetVelocity({-traffic.baseCarSpeed, 0});
}
