#include "VornFramework/Gameplay/Session/GameplayManager.h"

#include "Core/Input/InputActions.h"
#include "Core/Input/InputManager.h"
#include "VornFramework/Gameplay/Encounters/Area.h"
#include "VornFramework/Signals/OpenLobbySignal.h"
#include "VornFramework/StateMachine/GasStateionAnimationState.h"
#include "VornFramework/StateMachine/ReroruVararivDefendingState.h"
#include "VornFramework/StateMachine/ReroruVararivDescriptionState.h"
#include "VornFramework/StateMachine/ReroruVararivExitState.h"
#include "VornFramework/StateMachine/ReroruVararivLoseState.h"
#include "VornFramework/StateMachine/ReroruVararivRestartState.h"
#include "VornFramework/StateMachine/ReroruVararivResultState.h"
#include "engine/anim/TimelineAnimator.h"
#include "engine/core/Log.h"
#include "engine/core/RunSummary.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/input/InputAction.h"

namespace VornFramework::Gameplay::Session {

using namespace VornFramework::StateMachine;

void GameplayManager::Fields(engine::content::FieldVisitor& v) {
    v.Field("_trafficJamAnimation", _trafficJamAnimation);
    v.Field("_trafficJamAnimation2", _trafficJamAnimation2);
    v.Field("_gameplayArea", _gameplayArea);
}

void GameplayManager::Construct(
    std::unique_ptr<ReroruVararivStateManager> reroruVararivStateManager,
    engine::di::Container& diContainer, engine::di::SignalBus& signalBus,
    engine::RunSummary& runSummary) {
    _reroruVararivStateManager = std::move(reroruVararivStateManager);
    _diContainer = &diContainer;
    _signalBus = &signalBus;
    _runSummary = &runSummary;
}

ReroruVararivStateManager* GameplayManager::StateManager() const {
    return _stateRunner ? &_stateRunner->StateManager() : nullptr;
}

void GameplayManager::StartGameplay() {
    if (_gameplayArea)
        _gameplayArea->Unlock();
    else
        engine::log::WarningOnce("GameplayManager on " + gameObject().Path() +
                                 " has no _gameplayArea to open");
}

void GameplayManager::OnFirstFrame() {
    InitializeGameplay();
}

void GameplayManager::InitializeGameplay() {
    _sharedData = std::make_unique<SharedData>();
    _stateRunner.emplace(std::move(_reroruVararivStateManager), *_diContainer);
    ReroruVararivStateManager& machine = _stateRunner->StateManager();
    // Before the machine starts, so the switch into the first state is heard too.
    _stateChangedSubscription = machine.OnStateChanged.Add(
        [this](ReroruVararivStateType state) { OnGameplayStateChanged(state); });

    SharedData& shared = *_sharedData;
    Runner::StateList states;
    using Core::StateMachine::MakeState;
    states.push_back(MakeState<ReroruVararivDescriptionState>(machine, shared));
    states.push_back(MakeState<ReroruVararivDefendingState>(machine, shared));
    states.push_back(MakeState<ReroruVararivWinState>(machine, shared));
    states.push_back(MakeState<ReroruVararivLoseState>(machine, shared));
    states.push_back(MakeState<ReroruVararivRestartState>(machine, shared));
    states.push_back(MakeState<ReroruVararivExitState>(machine));
    states.push_back(MakeState<GasStateionAnimationState>(machine, *this));
    _stateRunner->Initialize(std::move(states), ReroruVararivStateType::Playing, true);

    ListenToBackKey();
}

void GameplayManager::OnGameplayStateChanged(ReroruVararivStateType state) {
    _runSummary->Append("session_states", std::string(ToString(state)));
    _runSummary->Set("session_state", std::string(ToString(state)));
    // The game time of every fall of the wall and of the run's first, from the start of the
    // program.
    if (state == ReroruVararivStateType::Lose) {
        if (!_runSummary->data().contains("first_loss_seconds"))
            _runSummary->Set("first_loss_seconds", runtime().time().time);
        _runSummary->Append("loss_seconds", runtime().time().time);
    }
    if (state == ReroruVararivStateType::Exit)
        _signalBus->Fire(Signals::OpenLobbySignal{});
}

void GameplayManager::OnBackPressed(const engine::input::CallbackContext&) {
    auto* playing =
        _stateRunner
            ? dynamic_cast<ReroruVararivPlayingState*>(_stateRunner->StateManager().CurrentState())
            : nullptr;
    if (playing)
        playing->OnBackPressed();
}

void GameplayManager::ListenToBackKey() {
    auto* input = _diContainer->TryResolve<Core::Input::InputManager>();
    Core::Input::InputActions* actions = input ? input->inputActions() : nullptr;
    if (!actions)
        return;
    _inputManager = input;
    _backSubscription = actions->BaseInput().Cancel().performed.Subscribe(
        [this](const engine::input::CallbackContext& context) { OnBackPressed(context); });
}

void GameplayManager::StopListeningToBackKey() {
    Core::Input::InputManager* input = _inputManager.get();
    if (Core::Input::InputActions* actions = input ? input->inputActions() : nullptr)
        actions->BaseInput().Cancel().performed.Unsubscribe(_backSubscription);
    _inputManager = {};
    _backSubscription = 0;
}

void GameplayManager::OnDestroy() {
    StopListeningToBackKey();
    if (!_stateRunner)
        return;
    _stateRunner->StateManager().OnStateChanged.Remove(_stateChangedSubscription);
    // The state that is current gets no OnExit: the scene goes with it.
    _stateRunner->Dispose();
}

}  // namespace VornFramework::Gameplay::Session
