#pragma once
// Runs the input system's update at the start of every frame, with that frame's unscaled time,
// so action callbacks come before any component's hooks of the frame.
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace engine::input {

class InputFrame : public FrameSystem {
public:
    explicit InputFrame(InputSystem& input) : _input(input) {}
    void OnFrameBegin(Runtime& runtime) override { _input.Update(runtime.time().unscaledTime); }

private:
    InputSystem& _input;
};

}  // namespace engine::input
