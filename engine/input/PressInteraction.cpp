#include "engine/input/PressInteraction.h"

namespace engine::input {

PressInteraction::PressInteraction(Behavior behavior, float pressPoint)
    : _behavior(behavior), _pressPoint(pressPoint) {}

void PressInteraction::Process(float actuation, std::vector<InputActionPhase>& phases) {
    if (!_pressed) {
        if (actuation < _pressPoint)
            return;
        _pressed = true;
        phases.push_back(InputActionPhase::Started);
        if (_behavior != Behavior::ReleaseOnly)
            phases.push_back(InputActionPhase::Performed);
        return;
    }
    // Between the release and the press point the press holds, so a noisy analog
    // control does not flicker.
    if (actuation > ReleasePoint())
        return;
    _pressed = false;
    if (_behavior != Behavior::PressOnly)
        phases.push_back(InputActionPhase::Performed);
    phases.push_back(InputActionPhase::Canceled);
}

}  // namespace engine::input
