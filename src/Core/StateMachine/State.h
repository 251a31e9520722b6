#pragma once
// The base of every state of a machine. A state knows the value it is registered under and
// the machine that owns it; it is a plain object that gets time only through the machine's
// ticks (IUpdateableState, IPhysicsUpdateableState).
//
// A state that needs collaborators declares a `Construct` method and also derives
// `engine::di::Injectable<Self>`: the runner hands every state to the service container
// through that hook before the machine initialises any of them. States are made with
// `MakeState`, which refuses to compile a state whose Construct the runner could not reach.
#include <memory>
#include <type_traits>
#include <utility>

#include "Core/StateMachine/IStateBase.h"
#include "Core/StateMachine/IStateManager.h"
#include "Core/StateMachine/StateEnumeration.h"
#include "engine/di/Container.h"

namespace Core::StateMachine {

template <StateEnumeration T>
class State : public IStateBase {
public:
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    /// The value the state is registered under.
    T GetStateType() const { return _stateType; }
    /// True when the state is registered under `stateType`.
    bool IsTypeOf(T stateType) const { return _stateType == stateType; }
    /// The machine that owns the state.
    IStateManager<T>& StateManager() const { return _stateManager; }

    /// Called once each time the machine is initialised, before any state is entered; the
    /// state's collaborators are already there.
    virtual void Initialize() {}
    /// Called when the state becomes current, after the previous one's OnExit.
    virtual void OnEnter() {}
    /// Called when the machine switches from this state to another.
    virtual void OnExit() {}

protected:
    State(IStateManager<T>& stateManager, T stateType)
        : _stateType(stateType), _stateManager(stateManager) {}

private:
    const T _stateType;
    IStateManager<T>& _stateManager;
};

/// Makes a state of class S for a machine's list (`MakeState<S>(machine, type)`).
template <class S, class... Args>
std::unique_ptr<S> MakeState(Args&&... args) {
    static_assert(
        !engine::di::DeclaresConstruct<S> || std::is_base_of_v<engine::di::IInjectable, S>,
        "a state with a Construct method derives engine::di::Injectable<Self>, or it "
        "never gets its collaborators");
    return std::make_unique<S>(std::forward<Args>(args)...);
}

}  // namespace Core::StateMachine
