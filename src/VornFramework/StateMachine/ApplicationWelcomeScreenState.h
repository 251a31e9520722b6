#pragma once
// The application shows the welcome screen.
#include "Core/StateMachine/State.h"
#include "VornFramework/StateMachine/ApplicationStateType.h"
#include "engine/core/Log.h"

namespace VornFramework::StateMachine {

class ApplicationWelcomeScreenState : public Core::StateMachine::State<ApplicationStateType> {
public:
    ApplicationWelcomeScreenState(Core::StateMachine::IStateManager<ApplicationStateType>& manager,
                                  ApplicationStateType type)
        : State(manager, type) {}

    void OnEnter() override { engine::log::Info("Entered welcome state"); }
};

}  // namespace VornFramework::StateMachine
