#pragma once
// The application shows the gameplay.
#include "Core/StateMachine/State.h"
#include "VornFramework/StateMachine/ApplicationStateType.h"
#include "engine/core/Log.h"

namespace VornFramework::StateMachine {

class ApplicationGameplayState : public Core::StateMachine::State<ApplicationStateType> {
public:
    ApplicationGameplayState(Core::StateMachine::IStateManager<ApplicationStateType>& manager,
                             ApplicationStateType type)
        : State(manager, type) {}

    void OnEnter() override { engine::log::Info("Entered gameplay state"); }
};

}  // namespace VornFramework::StateMachine
