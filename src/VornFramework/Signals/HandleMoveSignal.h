#pragma once

#include "engine/core/Math.h"

namespace VornFramework::Signals {

/// The joystick handle moved; carries its output, of length at most 1 (zero on release).
class HandleMoveSignal {
public:
    explicit HandleMoveSignal(engine::Vec2 handleDirection) : _handleDirection(handleDirection) {}
    engine::Vec2 HandleDirection() const { return _handleDirection; }

private:
    engine::Vec2 _handleDirection;
};

}  // namespace VornFramework::Signals
