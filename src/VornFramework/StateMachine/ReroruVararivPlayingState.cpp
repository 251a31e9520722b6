#include "VornFramework/StateMachine/ReroruVararivPlayingState.h"

#include "VornFramework/Controllers/Gameplay/GameView/GameplayGameViewController.h"
#include "VornFramework/Controllers/Gameplay/GameplayPauseViewController.h"
#include "VornFramework/Gameplay/Session/MinimizeGame.h"
#include "VornFramework/Managers/Gameplay/GameplayCameraManager.h"
#include "VornFramework/Managers/Gameplay/ReroruVararivScreenShakeModule.h"
#include "VornFramework/Managers/Gameplay/ReroruVararivSettings.h"
#include "VornFramework/Managers/GameplayViewManager.h"
#include "engine/anim/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace VornFramework::StateMachine {

using Controllers::Gameplay::GameplayPauseViewController;
using Controllers::Gameplay::GameView::GameplayGameViewController;

ReroruVararivPlayingState::ReroruVararivPlayingState(
    Core::StateMachine::IStateManager<Gameplay::Session::ReroruVararivStateType>& manager,
    Gameplay::Session::SharedData& sharedData)
    : State(manager, Gameplay::Session::ReroruVararivStateType::Playing), SharedData(sharedData) {}

ReroruVararivPlayingState::~ReroruVararivPlayingState() = default;

void ReroruVararivPlayingState::Construct(
    Managers::Gameplay::GameplayCameraManager& gameplayCameraManager,
    Managers::GameplayViewManager& gameplayViewManager,
    Managers::Gameplay::ReroruVararivSettings& settings,
    Gameplay::VirtualJoystickController& virtualJoystickController,
    Managers::Gameplay::PlayerManager& playerManager, engine::Runtime& runtime) {
    GameplayCameraManager = &gameplayCameraManager;
    GameplayViewManager = &gameplayViewManager;
    Settings = &settings;
    VirtualJoystickController = &virtualJoystickController;
    PlayerManager = &playerManager;
    Runtime = &runtime;
}

void ReroruVararivPlayingState::Initialize() {
    PauseView = GameplayViewManager->GetView<GameplayPauseViewController>();
    GameView = GameplayViewManager->GetView<GameplayGameViewController>();
    if (engine::anim::VirtualCamera* shot = GameplayCameraManager->VirtualCamera())
        _screenShakeModule = std::make_unique<Managers::Gameplay::ReroruVararivScreenShakeModule>(
            Settings->ScreenShake, *shot, &Runtime->random());
    else
        engine::log::WarningOnce(
            "GameplayCameraManager has no virtual camera; the session "
            "cannot shake the screen");
}

void ReroruVararivPlayingState::PauseGamePlay() {
    if (IsPaused)
        return;
    IsPaused = true;
    Runtime->SetTimeScale(0);
}

void ReroruVararivPlayingState::UnPauseGamePlay() {
    if (!IsPaused)
        return;
    IsPaused = false;
    Runtime->SetTimeScale(1);
}

void ReroruVararivPlayingState::ShowPauseMenu() {
    // Once play is over the game screen still stands under the lost screen with its button
    // bound; opening the menu then would hand its continue a way to start the world again.
    if (!IsPlayOn())
        return;
    PauseGamePlay();
    if (PauseView) {
        PauseView->BindContinue([this] { HidePauseMenu(); });
        PauseView->BindExit([this] { ExitGame(); });
    }
    GameplayViewManager->SwitchInView<GameplayPauseViewController>(false);
}

void ReroruVararivPlayingState::HidePauseMenu() {
    GameplayViewManager->SwitchOutView<GameplayPauseViewController>(false);
    if (IsPlayOn())
        UnPauseGamePlay();
}

void ReroruVararivPlayingState::ExitGame() {
    Gameplay::Session::MinimizeGame(*Runtime);
}

void ReroruVararivPlayingState::OnBackPressed() {
    if (!IsPlayOn())
        return;
    // While play is on the game stands still exactly when the menu is open.
    if (IsPaused)
        HidePauseMenu();
    else
        ShowPauseMenu();
}

}  // namespace VornFramework::StateMachine
