#pragma once
// What the states of a car share: the car they drive.
#include "Core/StateMachine/State.h"
#include "Station/CarStateType.h"

class Car;

class CarBaseState : public Core::StateMachine::State<CarStateType> {
protected:
    CarBaseState(Core::StateMachine::IStateManager<CarStateType>& manager, CarStateType type,
                 Car& car)
        : State(manager, type), _car(car) {}

    Car& _car;
};
