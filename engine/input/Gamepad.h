#pragma once
// A game controller with SDL's standard mapping.
#include <array>
#include <cstdint>

#include "engine/input/InputDevice.h"

namespace engine::input {

/// A gamepad. Controls: "leftStick", "rightStick" and "dpad" (vectors with "x", "y",
/// "up", "down", "left", "right"), the face buttons "buttonSouth" (usage "Submit"),
/// "buttonEast" (usage "Cancel"), "buttonWest", "buttonNorth", the shoulders
/// "leftShoulder", "rightShoulder", the triggers "leftTrigger", "rightTrigger" (0 … 1),
/// "start" (usage "Menu"), "select", "leftStickPress", "rightStickPress". Sticks are y up
/// and read as centred inside a small dead zone.
class Gamepad : public InputDevice {
public:
    /// `sourceId` is SDL's joystick instance id of the controller.
    explicit Gamepad(std::int64_t sourceId = -1);

    void ApplyEvent(const SDL_Event& event, const ScreenSpace& screen,
                    ChangedControls& changed) override;
    void ReleaseAll(ChangedControls& changed) override;

private:
    void UpdateDpad(ChangedControls& changed);

    std::array<float, 6> _axes{};
    InputControl* _leftStick;
    InputControl* _rightStick;
    InputControl* _dpad;
    InputControl* _leftTrigger;
    InputControl* _rightTrigger;
    // Indexed by SDL_GameControllerButton; null for buttons we do not name.
    std::array<InputControl*, 21> _buttons{};
    bool _dpadUp = false, _dpadDown = false, _dpadLeft = false, _dpadRight = false;
};

}  // namespace engine::input
