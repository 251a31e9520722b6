#pragma once
// The gameplay session's machine: a plain machine over ReroruVararivStateType. The gameplay
// scope makes a fresh one for every request; the session's driver asks for one.
#include "Core/StateMachine/StateManager.h"
#include "VornFramework/Gameplay/Session/ReroruVararivStateType.h"

namespace VornFramework::Gameplay::Session {

class ReroruVararivStateManager : public Core::StateMachine::StateManager<ReroruVararivStateType> {
public:
    explicit ReroruVararivStateManager(Core::StateMachine::StateMachineUpdater& stateMachineUpdater)
        : StateManager(stateMachineUpdater) {}
};

}  // namespace VornFramework::Gameplay::Session
