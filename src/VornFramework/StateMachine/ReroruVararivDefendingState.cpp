#include "VornFramework/StateMachine/ReroruVararivDefendingState.h"

#include "VornFramework/Controllers/Gameplay/GameView/GameplayGameViewController.h"
#include "VornFramework/Gameplay/Joystick/VirtualJoystickController.h"
#include "VornFramework/Managers/Gameplay/PlayerManager.h"
#include "VornFramework/Managers/Gameplay/ReroruVararivScreenShakeModule.h"
#include "VornFramework/Managers/GameplayViewManager.h"

namespace VornFramework::StateMachine {

using Controllers::Gameplay::GameView::GameplayGameViewController;

void ReroruVararivDefendingState::OnEnter() {
    if (GameView)
        GameView->BindSettings([this] { ShowPauseMenu(); });
    _gameStateReady = true;
    GameplayViewManager->SwitchInView<GameplayGameViewController>(false);
    VirtualJoystickController->EnableJoystick();
}

void ReroruVararivDefendingState::OnUpdate() {
    if (!_gameStateReady)
        return;
    if (PlayerManager->IsDead())
        HandleGameLost();
}

void ReroruVararivDefendingState::HandleGameLost() {
    _gameStateReady = false;
    PauseGamePlay();
    // Game time stays stopped until the next scene has loaded.
    StateManager().SwitchState(Gameplay::Session::ReroruVararivStateType::Lose);
}

void ReroruVararivDefendingState::OnExit() {
    _gameStateReady = false;
    if (auto* shake = ScreenShakeModule())
        shake->CancelShakeScreen();
}

}  // namespace VornFramework::StateMachine
