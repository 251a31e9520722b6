#pragma once
// The session is over and the application leaves the scene: the driver hears the switch to
// this state and asks for the lobby.
#include "Core/StateMachine/State.h"
#include "VornFramework/Gameplay/Session/ReroruVararivStateType.h"

namespace VornFramework::StateMachine {

class ReroruVararivExitState
    : public Core::StateMachine::State<Gameplay::Session::ReroruVararivStateType> {
public:
    explicit ReroruVararivExitState(
        Core::StateMachine::IStateManager<Gameplay::Session::ReroruVararivStateType>& manager)
        : State(manager, Gameplay::Session::ReroruVararivStateType::Exit) {}
};

}  // namespace VornFramework::StateMachine
