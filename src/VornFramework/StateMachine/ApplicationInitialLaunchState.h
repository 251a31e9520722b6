#pragma once
// The state the application starts in: it waits until start-up has completed and the saved
// game is loaded, then opens the gameplay.
#include "Core/Managers/ApplicationLifecycleManager.h"
#include "Core/StateMachine/State.h"
#include "VornFramework/StateMachine/ApplicationStateType.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace VornFramework::StateMachine {

class ApplicationInitialLaunchState : public Core::StateMachine::State<ApplicationStateType>,
                                      public engine::di::Injectable<ApplicationInitialLaunchState> {
public:
    ApplicationInitialLaunchState(Core::StateMachine::IStateManager<ApplicationStateType>& manager,
                                  ApplicationStateType type)
        : State(manager, type) {}

    /// Collaborators, given by the container through the state machine runner.
    void Construct(Core::Managers::ApplicationLifecycleManager& applicationLifecycleManager,
                   engine::di::SignalBus& signalBus);

    /// Opens the gameplay at once if start-up has completed, else when the game is loaded.
    void OnEnter() override;
    /// Stops waiting for the game to load.
    void OnExit() override;

private:
    void OnGameLoaded();
    void OpenStartingScene();

    Core::Managers::ApplicationLifecycleManager* _applicationLifecycleManager = nullptr;
    engine::di::SignalBus* _signalBus = nullptr;
};

}  // namespace VornFramework::StateMachine
