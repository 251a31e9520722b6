#pragma once
// Plays the session again: entering it switches straight back to Playing.
#include "Core/StateMachine/State.h"
#include "VornFramework/Gameplay/Session/ReroruVararivStateType.h"
#include "VornFramework/Gameplay/Session/SharedData.h"

namespace VornFramework::StateMachine {

class ReroruVararivRestartState
    : public Core::StateMachine::State<Gameplay::Session::ReroruVararivStateType> {
public:
    ReroruVararivRestartState(
        Core::StateMachine::IStateManager<Gameplay::Session::ReroruVararivStateType>& manager,
        Gameplay::Session::SharedData& sharedData)
        : State(manager, Gameplay::Session::ReroruVararivStateType::Restart),
          _sharedData(sharedData) {}

    void OnEnter() override {
        StateManager().SwitchState(Gameplay::Session::ReroruVararivStateType::Playing);
    }

private:
    [[maybe_unused]] Gameplay::Session::SharedData& _sharedData;
};

}  // namespace VornFramework::StateMachine
