#include "Station/CarRefuelingState.h"

#include "Station/Car.h"
#include "Station/ResourceEntityComponent.h"
#include "Station/TrafficManager.h"
#include "engine/core/Time.h"

void CarRefuelingState::OnEnter() {
    _currentRefuelingTime = 0;
    _car.SetVelocity({0, 0});
    _car.FillRefuelBar(_car.refuelTime);
    _car.isRefueling = true;
}

void CarRefuelingState::OnPhysicsUpdate() {
    _currentRefuelingTime += _car.Time().deltaTime;
    if (_currentRefuelingTime < _car.refuelTime)
        return;
    StateManager().SwitchState(CarStateType::Riding);
    _car.SetTrafficRefueling(false);
    if (ResourceEntityComponent* drop = _car.resourceEntityComponent())
        drop->DropResources(_car.rewards);
    _car.trafficManager().CarRefueled();
    _currentRefuelingTime = 0;
}
