#pragma once
// A session state for a scripted animation of the gas station. Registered, never entered:
// the scene's intro plays on its own timeline while the session is already Playing.
#include "Core/StateMachine/State.h"
#include "VornFramework/Gameplay/Session/ReroruVararivStateType.h"

namespace VornFramework::Gameplay::Session {
class GameplayManager;
}

namespace VornFramework::StateMachine {

class GasStateionAnimationState
    : public Core::StateMachine::State<Gameplay::Session::ReroruVararivStateType> {
public:
    GasStateionAnimationState(
        Core::StateMachine::IStateManager<Gameplay::Session::ReroruVararivStateType>& manager,
        Gameplay::Session::GameplayManager& gameplayManager)
        : State(manager, Gameplay::Session::ReroruVararivStateType::Animation),
          _gameplayManager(gameplayManager) {}

private:
    [[maybe_unused]] Gameplay::Session::GameplayManager& _gameplayManager;
};

}  // namespace VornFramework::StateMachine
