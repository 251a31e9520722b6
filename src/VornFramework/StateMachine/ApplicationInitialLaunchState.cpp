#include "VornFramework/StateMachine/ApplicationInitialLaunchState.h"

#include "Core/Managers/ApplicationLifecycleManager.h"
#include "Core/Signals/GameLoadedSignal.h"
#include "VornFramework/Signals/OpenGameplaySignal.h"
#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"

namespace VornFramework::StateMachine {

void ApplicationInitialLaunchState::Construct(
    Core::Managers::ApplicationLifecycleManager& applicationLifecycleManager,
    engine::di::SignalBus& signalBus) {
    _applicationLifecycleManager = &applicationLifecycleManager;
    _signalBus = &signalBus;
}

void ApplicationInitialLaunchState::OnEnter() {
    engine::log::Info("Entered initial launch state");
    if (_applicationLifecycleManager->Initialized()) {
        OpenStartingScene();
        return;
    }
    _signalBus->Subscribe<Core::Signals::GameLoadedSignal>(
        this, &ApplicationInitialLaunchState::OnGameLoaded);
}

void ApplicationInitialLaunchState::OnExit() {
    _signalBus->TryUnsubscribe<Core::Signals::GameLoadedSignal>(
        this, &ApplicationInitialLaunchState::OnGameLoaded);
}

void ApplicationInitialLaunchState::OnGameLoaded() {
    OpenStartingScene();
}

void ApplicationInitialLaunchState::OpenStartingScene() {
    _signalBus->Fire(VornFramework::Signals::OpenGameplaySignal{});
}

}  // namespace VornFramework::StateMachine
