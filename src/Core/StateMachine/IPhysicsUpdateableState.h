#pragma once

namespace Core::StateMachine {

/// A state that wants a call every physics step while it is the current state of its machine.
class IPhysicsUpdateableState {
public:
    virtual ~IPhysicsUpdateableState() = default;
    /// Called once every physics step (before the world steps) while the state is current.
    virtual void OnPhysicsUpdate() = 0;
};

}  // namespace Core::StateMachine
