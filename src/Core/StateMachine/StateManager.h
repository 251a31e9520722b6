#pragma once
// The machine of one owner: it holds the owner's states, switches between them, raises a
// change event and passes the frame and physics-step ticks of the shared updater on to the
// current state.
//
// A switch runs, in this order: the old state's OnExit, the move of the current state, the
// new state's OnEnter, then OnStateChanged with the type that is current once OnEnter has
// returned (a switch made inside OnEnter has completed by then).
#include <memory>
#include <unordered_map>
#include <vector>

#include "Core/StateMachine/IPhysicsUpdateableState.h"
#include "Core/StateMachine/IStateManager.h"
#include "Core/StateMachine/IUpdateableState.h"
#include "Core/StateMachine/State.h"
#include "Core/StateMachine/StateMachineUpdater.h"
#include "engine/core/Log.h"
#include "engine/core/WeakRef.h"

namespace Core::StateMachine {

template <StateEnumeration T>
class StateManager : public IStateManager<T>, private StateMachineUpdater::Ticked {
public:
    using StateList = std::vector<std::unique_ptr<State<T>>>;

    ~StateManager() override { Unsubscribe(); }
    StateManager(const StateManager&) = delete;
    StateManager& operator=(const StateManager&) = delete;

    /// The active state; null before the first switch and after Dispose.
    State<T>* CurrentState() const { return _currentState; }
    /// Replaces the active state without running any hook or raising the change event.
    void SetCurrentState(State<T>* state) {
        _currentState = state;
        // Ticks ask the current state for its interfaces every frame; asking once here keeps
        // that cheap for machines with many instances (every enemy has one).
        _currentUpdateable = dynamic_cast<IUpdateableState*>(state);
        _currentPhysicsUpdateable = dynamic_cast<IPhysicsUpdateableState*>(state);
        // What the physics tick calls is what a pass over a crowd waits for.
        this->WarmBeforeTick(_currentPhysicsUpdateable);
    }

    /// Takes ownership of `statesArray`, subscribes to the updater's ticks, registers and
    /// initialises the states in array order (a second state of a type already registered is
    /// kept but neither registered nor initialised) and, when `switchState` is true, switches
    /// to `initialState`. Called by the runner once the states have their collaborators.
    void Initialize(StateList statesArray, T initialState, bool switchState) {
        // A machine initialised again must not tick twice per frame, nor keep pointers to the
        // states it is about to release.
        Unsubscribe();
        ForgetReleasedStates();

        _statesArray = std::move(statesArray);
        Subscribe();
        _states.clear();
        for (auto& state : _statesArray)
            if (state)
                RegisterState(*state);
        if (switchState)
            SwitchState(initialState);
    }

    /// Stops the ticks and leaves the machine without a current state; no OnExit runs and no
    /// event is raised. Called by the runner when its owner goes away.
    void Dispose() {
        Unsubscribe();
        SetCurrentState(nullptr);
    }

    /// Exits the current state and enters the one registered under `stateType`, then raises
    /// OnStateChanged. A switch to the current type does nothing and returns the current
    /// state; a switch to a type that is not registered changes nothing and returns null.
    State<T>* SwitchState(T stateType) override {
        auto found = _states.find(stateType);
        _nextState = found != _states.end() ? found->second : nullptr;

        if (_currentState && _currentState->IsTypeOf(stateType)) {
            if (Log)
                engine::log::Info("[StateManager] State {0} is already running",
                                  StateTypeName(stateType));
            return _nextState;
        }
        // Checked before the exit: a state that ran its exit actions but stayed current would
        // go on ticking in a half torn-down condition.
        if (!_nextState) {
            if (Log)
                engine::log::Error("[StatesManager] There is no ({0}) state in dictionary.",
                                   StateTypeName(stateType));
            return nullptr;
        }
        if (_currentState)
            _currentState->OnExit();

        if (Log)
            engine::log::Info("[StateManager] State {0} is now active", StateTypeName(stateType));
        _previousState = _currentState;
        SetCurrentState(_nextState);
        _currentState->OnEnter();

        // OnEnter may have switched again; the event and the result follow where it ended.
        if (_currentState && this->OnStateChanged.HasSubscribers())
            this->OnStateChanged.Invoke(_currentState->GetStateType());
        return _currentState;
    }

protected:
    /// Concrete machines pass the shared updater on from their own constructor.
    explicit StateManager(StateMachineUpdater& stateMachineUpdater)
        : _stateMachineUpdater(stateMachineUpdater) {}

    /// The state current before the last completed switch.
    State<T>* PreviousState() const { return _previousState; }
    /// The registered state for the type last asked for by SwitchState (null if none).
    State<T>* NextState() const { return _nextState; }
    /// The states last given to Initialize, duplicates included.
    const StateList& States() const { return _statesArray; }

    /// Turns this machine's log lines on; off unless a concrete machine sets it.
    bool Log = false;

private:
    void RegisterState(State<T>& newState) {
        T type = newState.GetStateType();
        if (_states.count(type)) {
            if (Log)
                engine::log::Error("[StatesManager] There is already " + StateTypeName(type) +
                                   " state type in dictionary.");
            return;
        }
        newState.Initialize();
        _states.emplace(type, &newState);
    }

    void OnUpdateTick() override {
        if (_currentUpdateable)
            _currentUpdateable->OnUpdate();
    }
    void OnPhysicsTick() override {
        if (_currentPhysicsUpdateable)
            _currentPhysicsUpdateable->OnPhysicsUpdate();
    }

    void Subscribe() {
        if (StateMachineUpdater* updater = _stateMachineUpdater.get()) {
            updater->Add(*this);
            _subscribed = true;
        }
    }

    // Also from the destructor: a machine freed during a tick pass is not reached by it.
    void Unsubscribe() {
        if (!_subscribed)
            return;
        _subscribed = false;
        if (StateMachineUpdater* updater = _stateMachineUpdater.get())
            updater->Remove(*this);
    }

    void ForgetReleasedStates() {
        auto released = [this](const State<T>* state) {
            for (auto& s : _statesArray)
                if (state && s.get() == state)
                    return true;
            return false;
        };
        if (released(_currentState))
            SetCurrentState(nullptr);
        if (released(_previousState))
            _previousState = nullptr;
        if (released(_nextState))
            _nextState = nullptr;
    }

    State<T>* _currentState = nullptr;
    IUpdateableState* _currentUpdateable = nullptr;
    IPhysicsUpdateableState* _currentPhysicsUpdateable = nullptr;
    State<T>* _previousState = nullptr;
    State<T>* _nextState = nullptr;
    StateList _statesArray;
    std::unordered_map<T, State<T>*> _states;
    // The updater may go before a machine that outlives its scene.
    engine::WeakRef<StateMachineUpdater> _stateMachineUpdater;
    bool _subscribed = false;
};

}  // namespace Core::StateMachine
