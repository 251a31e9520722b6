#pragma once
// The state machine of one car; every car asks the gameplay scope for a fresh one.
#include "Core/StateMachine/StateManager.h"
#include "Station/CarStateType.h"

class CarStateManager : public Core::StateMachine::StateManager<CarStateType> {
public:
    explicit CarStateManager(Core::StateMachine::StateMachineUpdater& stateMachineUpdater)
        : StateManager(stateMachineUpdater) {}
};
