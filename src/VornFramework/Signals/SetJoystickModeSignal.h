#pragma once

namespace VornFramework::Gameplay {
// The joystick's behaviour record lives with the joystick.
class JoystickBehaviur;
}  // namespace VornFramework::Gameplay

namespace VornFramework::Signals {

/// The joystick announces its behaviour (start, end and display modes). The record belongs to
/// the joystick that fires the signal; a handler reads it during the delivery and keeps a copy
/// if it needs one later.
class SetJoystickModeSignal {
public:
    explicit SetJoystickModeSignal(const Gameplay::JoystickBehaviur* joystickBehaviour)
        : _joystickBehaviour(joystickBehaviour) {}
    const Gameplay::JoystickBehaviur* JoystickBehaviour() const { return _joystickBehaviour; }

private:
    const Gameplay::JoystickBehaviur* _joystickBehaviour;
};

}  // namespace VornFramework::Signals
