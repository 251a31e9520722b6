#pragma once
// What an action callback is told: the phase, the value, the control that caused it and
// when it happened.
#include <string>

#include "engine/core/Math.h"
#include "engine/input/InputActionTypes.h"
#include "engine/input/InputValue.h"

namespace engine::input {

class InputAction;
class InputControl;

/// Passed to the started, performed and canceled callbacks of an action. `action` and
/// `control` are valid for the duration of the callback only; copy what you need.
struct CallbackContext {
    InputActionPhase phase = InputActionPhase::Waiting;
    InputAction* action = nullptr;
    /// The control that caused the callback; null when no control did (disabling an action).
    const InputControl* control = nullptr;
    /// Path of that control, "/Mouse/leftButton"; empty when there is no control.
    std::string controlPath;
    InputValue value;
    /// Frame time of the input update that raised the callback, in seconds.
    double time = 0;
    /// Frame time at which the action last started.
    double startTime = 0;

    bool IsStarted() const { return phase == InputActionPhase::Started; }
    bool IsPerformed() const { return phase == InputActionPhase::Performed; }
    bool IsCanceled() const { return phase == InputActionPhase::Canceled; }
    double Duration() const { return time - startTime; }

    /// The value as float, Vec2, Vec3 or bool (pressed at the default press point).
    template <class T>
    T ReadValue() const {
        return ReadInputValue<T>(value);
    }
    bool ReadValueAsButton() const { return value.AsButton(); }
};

}  // namespace engine::input
