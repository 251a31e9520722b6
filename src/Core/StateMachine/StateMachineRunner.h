#pragma once
// What an owner keeps of its state machine. The runner owns the machine, hands every state
// to the service container for its collaborators before the machine registers any of them
// (so a state's Initialize can use them), and forwards initialisation and disposal.
//
// An owner: constructs the runner with the machine the container gave it, subscribes to the
// machine's OnStateChanged if it wants the initial switch too, builds its states with
// `StateManager()` and their types, calls Initialize, and calls Dispose when it goes away.
#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>

#include "Core/StateMachine/State.h"
#include "Core/StateMachine/StateManager.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace Core::StateMachine {

template <class TManager, StateEnumeration U>
class StateMachineRunner {
    static_assert(std::is_base_of_v<Core::StateMachine::StateManager<U>, TManager>,
                  "a runner drives a state manager over its own enumeration");

public:
    using StateList = typename Core::StateMachine::StateManager<U>::StateList;

    /// Takes the machine (a fresh one from the container) and the scope that fills in states.
    StateMachineRunner(std::unique_ptr<TManager> stateManager, engine::di::Container& container)
        : _stateManager(std::move(stateManager)), _container(container) {
        assert(_stateManager && "a runner needs a state manager");
    }
    StateMachineRunner(const StateMachineRunner&) = delete;
    StateMachineRunner& operator=(const StateMachineRunner&) = delete;

    /// The machine given at construction.
    TManager& StateManager() const { return *_stateManager; }

    /// Gives each state its collaborators, in array order, then initialises the machine with
    /// the states (see StateManager::Initialize). Called once by the owner, on its creation.
    void Initialize(StateList initializedStates, U initialState, bool switchState) {
        if (Log)
            engine::log::Info("Initializing state runner");
        for (auto& state : initializedStates) {
            if (auto* injectable = dynamic_cast<engine::di::IInjectable*>(state.get()))
                _container.Inject(*injectable);
        }
        _stateManager->Initialize(std::move(initializedStates), initialState, switchState);
    }

    /// Disposes the machine: no more ticks, no current state. Called when the owner goes away.
    void Dispose() {
        if (Log)
            engine::log::Info("Disposing state runner");
        _stateManager->Dispose();
    }

    /// Turns the runner's two log lines on.
    bool Log = false;

private:
    const std::unique_ptr<TManager> _stateManager;
    engine::di::Container& _container;
};

}  // namespace Core::StateMachine
