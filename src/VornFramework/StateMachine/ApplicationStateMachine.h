#pragma once
// The application's state machine: a plain machine over ApplicationStateType.
#include "Core/StateMachine/StateManager.h"
#include "VornFramework/StateMachine/ApplicationStateType.h"

namespace VornFramework::StateMachine {

/// Made per request by the project scope; ApplicationManager asks for one.
class ApplicationStateMachine : public Core::StateMachine::StateManager<ApplicationStateType> {
public:
    explicit ApplicationStateMachine(Core::StateMachine::StateMachineUpdater& stateMachineUpdater)
        : StateManager(stateMachineUpdater) {}
};

}  // namespace VornFramework::StateMachine
