#pragma once
// A car driving left along its road at the traffic's speed, until it has passed the road's end
// and leaves play.
#include "Core/StateMachine/IPhysicsUpdateableState.h"
#include "Station/CarBaseState.h"

class CarRidingState : public CarBaseState, public Core::StateMachine::IPhysicsUpdateableState {
public:
    CarRidingState(Core::StateMachine::IStateManager<CarStateType>& manager, CarStateType type,
                   Car& car)
        : CarBaseState(manager, type, car) {}

    /// The wheels turn while the car rides.
    void OnEnter() override;
    void OnExit() override;
    /// Every physics step: the speed is read anew, so a change applies at once.
    void OnPhysicsUpdate() override;
};
