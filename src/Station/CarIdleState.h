#pragma once
// A car standing still: queued behind the car ahead of it.
#include "Station/CarBaseState.h"

class CarIdleState : public CarBaseState {
public:
    CarIdleState(Core::StateMachine::IStateManager<CarStateType>& manager, CarStateType type,
                 Car& car)
        : CarBaseState(manager, type, car) {}

    /// Stops the car.
    void OnEnter() override;
};
