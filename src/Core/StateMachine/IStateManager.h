#pragma once
#include "Core/StateMachine/IStateBase.h"
#include "Core/StateMachine/StateEnumeration.h"
#include "engine/core/Event.h"

namespace Core::StateMachine {

/// What a state sees of the machine that owns it: states switch their own machine through it.
template <StateEnumeration T>
class IStateManager {
public:
    virtual ~IStateManager() = default;

    /// Raised after every completed switch with the type of the state that is current then.
    engine::Event<T> OnStateChanged;

    /// Makes the state registered under `stateType` current and returns it, or returns null
    /// when no state is registered under that type. Switching to the type of the current state
    /// does nothing and returns the current state.
    virtual IStateBase* SwitchState(T stateType) = 0;
};

}  // namespace Core::StateMachine
