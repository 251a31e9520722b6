#pragma once

namespace VornFramework::Signals {

/// The joystick was pressed (true) or released (false).
class HandleInteractSignal {
public:
    explicit HandleInteractSignal(bool isInteract) : _isInteract(isInteract) {}
    bool IsInteract() const { return _isInteract; }

private:
    bool _isInteract;
};

}  // namespace VornFramework::Signals
