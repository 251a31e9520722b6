#include "Station/CarIdleState.h"

#include "Station/Car.h"

void CarIdleState::OnEnter() {
    _car.SetVelocity({0, 0});
}
