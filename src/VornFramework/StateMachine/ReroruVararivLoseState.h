#pragma once
// The session is lost: the lost screen is shown over the stopped game, and its restart button
// ends the session.
#include "VornFramework/StateMachine/ReroruVararivResultState.h"

namespace VornFramework::Controllers::Gameplay {
class GameplayLostViewController;
}

namespace VornFramework::StateMachine {

class ReroruVararivLoseState : public ReroruVararivResultState,
                               public engine::di::Injectable<ReroruVararivLoseState> {
public:
    ReroruVararivLoseState(
        Core::StateMachine::IStateManager<Gameplay::Session::ReroruVararivStateType>& manager,
        Gameplay::Session::SharedData& sharedData)
        : ReroruVararivResultState(manager, sharedData,
                                   Gameplay::Session::ReroruVararivStateType::Lose) {}

    /// Takes the lost screen from the scene's screens.
    void Initialize() override;
    /// Binds the restart button to the end of the session and shows the lost screen.
    void OnEnter() override;
    /// Hides the lost screen.
    void OnExit() override;

private:
    void Exit();

    Controllers::Gameplay::GameplayLostViewController* _lostView = nullptr;
};

}  // namespace VornFramework::StateMachine
