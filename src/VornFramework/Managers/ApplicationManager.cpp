/*
 * Turns three bus signals into application state changes and scene load requests. Construct has to
 * run before OnCreate, which uses the stored bus and container without checking them. OnCreate
 * hands the machine to the runner, registers four states and starts from InitialLaunch; after that
 * the handlers reach the machine through the runner. State changes come back through
 * OnStateChanged, where they are logged and added to the run summary. OnDestroy takes the
 * subscriptions off before it disposes of the runner.
 */
#include "VornFramework/Managers/ApplicationManager.h"

#include "VornFramework/Signals/LoadGameplaySceneSignal.h"
#include "VornFramework/Signals/LoadLobbySceneSignal.h"
#include "VornFramework/Signals/LoadWelcomeScreenSignal.h"
#include "VornFramework/Signals/OpenGameplaySignal.h"
#include "VornFramework/Signals/OpenLobbySignal.h"
#include "VornFramework/Signals/OpenWelcomeScreenSignal.h"
#include "VornFramework/StateMachine/ApplicationGameplayState.h"
#include "VornFramework/StateMachine/ApplicationInitialLaunchState.h"
#include "VornFramework/StateMachine/ApplicationLobbyState.h"
#include "VornFramework/StateMachine/ApplicationWelcomeScreenState.h"
#include "engine/core/Log.h"
#include "engine/core/RunSummary.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace VornFramework::Managers {

using namespace VornFramework::Signals;
using namespace VornFramework::StateMachine;

void ApplicationManager::Construct(std::unique_ptr<StateMachine::ApplicationStateMachine> machine,
                                   engine::di::Container& container,
                                   engine::di::SignalBus& signalBus,
                                   engine::RunSummary& runSummary) {
    _applicationStateMachine = std::move(machine);
    _container = &container;
    _signalBus = &signalBus;
    _runSummary = &runSummary;
}

// Reads the machine out of the runner, not out of _applicationStateMachine, which merely holds it
// from Construct until OnCreate. The result is therefore still null between those two calls,
// although a machine has already been given.
StateMachine::ApplicationStateMachine* ApplicationManager::ApplicationStateMachine() const {
    return _applicationStateMachineRunner ? &_applicationStateMachineRunner->StateManager()
                                          : nullptr;
}

void ApplicationManager::OnCreate() {
    _signalBus->Subscribe<OpenGameplaySignal>(this, &ApplicationManager::OnOpenGameplay);
    _signalBus->Subscribe<OpenLobbySignal>(this, &ApplicationManager::OnOpenLobby);
    _signalBus->Subscribe<OpenWelcomeScreenSignal>(this, &ApplicationManager::OnOpenWelcomeScreen);

    // Ownership of the machine moves into the runner here, so code below this line must use the
    // runner's reference and no longer the member.
    _applicationStateMachineRunner.emplace(std::move(_applicationStateMachine), *_container);
    auto& machine = _applicationStateMachineRunner->StateManager();
    // Added before Initialize, so a state entered during initialization is logged and recorded
    // like later ones. The returned id is kept because OnDestroy needs it to remove this listener.
    _stateChangedSubscription = machine.OnStateChanged.Add(
        [this](ApplicationStateType state) { OnApplicationStateChanged(state); });

    Runner::StateList states;
    using Core::StateMachine::MakeState;
    states.push_back(MakeState<ApplicationLobbyState>(machine, ApplicationStateType::Lobby));
    states.push_back(MakeState<ApplicationGameplayState>(machine, ApplicationStateType::Gameplay));
    states.push_back(
        MakeState<ApplicationWelcomeScreenState>(machine, ApplicationStateType::WelcomeScreen));
    states.push_back(
        MakeState<ApplicationInitialLaunchState>(machine, ApplicationStateType::InitialLaunch));
    _applicationStateMachineRunner->Initialize(std::move(states),
                                               ApplicationStateType::InitialLaunch, true);
}

void ApplicationManager::OnDestroy() {
    // The bus is not owned by this component and may outlive it. A subscription left behind would
    // call a handler on a destroyed object, so the same object and method pairs as in OnCreate are
    // taken off.
    _signalBus->TryUnsubscribe<OpenGameplaySignal>(this, &ApplicationManager::OnOpenGameplay);
    _signalBus->TryUnsubscribe<OpenLobbySignal>(this, &ApplicationManager::OnOpenLobby);
    _signalBus->TryUnsubscribe<OpenWelcomeScreenSignal>(this,
                                                        &ApplicationManager::OnOpenWelcomeScreen);
    if (_applicationStateMachineRunner) {
        // The listener goes before Dispose, so nothing the machine does while shutting down
        // reaches the log or the run summary.
        _applicationStateMachineRunner->StateManager().OnStateChanged.Remove(
            _stateChangedSubscription);
        _applicationStateMachineRunner->Dispose();
    }
}

// The switch precedes the signal, so whoever handles the load request runs after the state change
// was asked for. The other two handlers keep the same order.
void ApplicationManager::OnOpenGameplay() {
    _applicationStateMachineRunner->StateManager().SwitchState(ApplicationStateType::Gameplay);
    // Asked for also when gameplay was current already: the scene loader decides what to do.
    _signalBus->Fire(LoadGameplaySceneSignal{});
}

void ApplicationManager::OnOpenLobby() {
    _applicationStateMachineRunner->StateManager().SwitchState(ApplicationStateType::Lobby);
    _signalBus->Fire(LoadLobbySceneSignal{});
}

void ApplicationManager::OnOpenWelcomeScreen() {
    _applicationStateMachineRunner->StateManager().SwitchState(ApplicationStateType::WelcomeScreen);
    _signalBus->Fire(LoadWelcomeScreenSignal{});
}

void ApplicationManager::OnApplicationStateChanged(ApplicationStateType state) {
    // Set first because both the log line and the run summary entry are taken from this string.
    currentState = std::string(ToString(state));
    engine::log::Info("State changed: {0}", currentState);
    _runSummary->Append("application_states", currentState);
}

}  // namespace VornFramework::Managers
