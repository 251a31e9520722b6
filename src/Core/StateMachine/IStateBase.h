#pragma once

namespace Core::StateMachine {

/// Implemented by every state; a switch hands back the state it made current as one of these.
class IStateBase {
public:
    virtual ~IStateBase() = default;
};

}  // namespace Core::StateMachine
