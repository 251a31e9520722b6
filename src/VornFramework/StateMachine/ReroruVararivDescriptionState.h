#pragma once
// A session state that shows what the level is about before play. The session registers it
// but never enters it: play begins at once.
#include "Core/StateMachine/State.h"
#include "VornFramework/Gameplay/Session/ReroruVararivStateType.h"
#include "VornFramework/Gameplay/Session/SharedData.h"

namespace VornFramework::StateMachine {

class ReroruVararivDescriptionState
    : public Core::StateMachine::State<Gameplay::Session::ReroruVararivStateType> {
public:
    ReroruVararivDescriptionState(
        Core::StateMachine::IStateManager<Gameplay::Session::ReroruVararivStateType>& manager,
        Gameplay::Session::SharedData& sharedData)
        : State(manager, Gameplay::Session::ReroruVararivStateType::Description),
          _sharedData(sharedData) {}

    /// The description's screen, its start and its way out; the level has no description yet.
    void SetupView() {}
    void StartGame() {}
    void ExitGame() {}

private:
    [[maybe_unused]] Gameplay::Session::SharedData& _sharedData;
};

}  // namespace VornFramework::StateMachine
