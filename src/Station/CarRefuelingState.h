#pragma once
// A car standing at the pump while its bar fills; once its refuel time has passed it drives
// on, frees the pump and drops its rewards.
#include "Core/StateMachine/IPhysicsUpdateableState.h"
#include "Station/CarBaseState.h"

class CarRefuelingState : public CarBaseState, public Core::StateMachine::IPhysicsUpdateableState {
public:
    CarRefuelingState(Core::StateMachine::IStateManager<CarStateType>& manager, CarStateType type,
                      Car& car)
        : CarBaseState(manager, type, car) {}

    void OnEnter() override;
    /// Every physics step: counts the step's time towards the car's refuel time.
    void OnPhysicsUpdate() override;

    /// Seconds refuelled so far.
    float currentRefuelingTime() const { return _currentRefuelingTime; }
    /// Puts the count back to 0 (a car going back to its pool).
    void ResetTimer() { _currentRefuelingTime = 0; }

private:
    float _currentRefuelingTime = 0;
};
