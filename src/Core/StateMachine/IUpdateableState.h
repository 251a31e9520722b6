#pragma once

namespace Core::StateMachine {

/// A state that wants a call every frame while it is the current state of its machine.
class IUpdateableState {
public:
    virtual ~IUpdateableState() = default;
    /// Called once a frame, from the frame's every-frame phase, while the state is current.
    virtual void OnUpdate() = 0;
};

}  // namespace Core::StateMachine
