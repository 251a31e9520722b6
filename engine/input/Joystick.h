#pragma once
// A joystick that SDL does not know as a gamepad (flight sticks, arcade sticks).
#include <array>
#include <cstdint>

#include "engine/input/InputDevice.h"

namespace engine::input {

/// A generic joystick. Controls: "stick" (axes 0 and 1, a vector with "x", "y", "up",
/// "down", "left", "right", y up, with a dead zone), "twist" (axis 2), "throttle"
/// (axis 3), "trigger" (button 0), "button2" … "button16" (buttons 1 … 15) and "hat"
/// (the first hat, as a vector with the same parts as the stick).
class Joystick : public InputDevice {
public:
    static constexpr int kButtonCount = 16;

    /// `sourceId` is SDL's joystick instance id.
    explicit Joystick(std::int64_t sourceId = -1);

    void ApplyEvent(const SDL_Event& event, const ScreenSpace& screen,
                    ChangedControls& changed) override;
    void ReleaseAll(ChangedControls& changed) override;

private:
    std::array<float, 4> _axes{};
    InputControl* _stick;
    InputControl* _twist;
    InputControl* _throttle;
    InputControl* _hat;
    std::array<InputControl*, kButtonCount> _buttons{};
};

}  // namespace engine::input
