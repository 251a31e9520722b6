#include "VornFramework/StateMachine/ReroruVararivLoseState.h"

#include "VornFramework/Controllers/Gameplay/GameplayLostViewController.h"

namespace VornFramework::StateMachine {

using Controllers::Gameplay::GameplayLostViewController;

void ReroruVararivLoseState::Initialize() {
    _lostView = GameplayViewManager().GetView<GameplayLostViewController>();
}

void ReroruVararivLoseState::OnEnter() {
    if (_lostView)
        _lostView->BindRestart([this] { Exit(); });
    // The game stands still; the screen's animation runs on unscaled time all the same.
    GameplayViewManager().SwitchInView<GameplayLostViewController>(false);
}

void ReroruVararivLoseState::OnExit() {
    GameplayViewManager().SwitchOutView<GameplayLostViewController>(false);
}

void ReroruVararivLoseState::Exit() {
    StateManager().SwitchState(Gameplay::Session::ReroruVararivStateType::Exit);
}

}  // namespace VornFramework::StateMachine
