#include "engine/input/Joystick.h"

#include <SDL2/SDL_joystick.h>

#include "engine/input/StickDeadzone.h"

namespace engine::input {

Joystick::Joystick(std::int64_t sourceId) : InputDevice("Joystick", {}, sourceId) {
    _stick = &AddVector2("stick", "Stick", true);
    _twist = &AddAxis("twist");
    _throttle = &AddAxis("throttle");
    _hat = &AddVector2("hat", "Dpad", true);
    _buttons[0] = &AddButton("trigger");
    for (int i = 1; i < kButtonCount; ++i)
        _buttons[i] = &AddButton("button" + std::to_string(i + 1));
}

void Joystick::ApplyEvent(const SDL_Event& event, const ScreenSpace&, ChangedControls& changed) {
    switch (event.type) {
        case SDL_JOYAXISMOTION: {
            int axis = event.jaxis.axis;
            if (axis >= static_cast<int>(_axes.size()))
                return;
            _axes[axis] = NormalizeAxis(event.jaxis.value);
            if (axis <= 1) {
                // SDL's y axis points down; ours points up.
                SetVector2(*_stick, ApplyStickDeadzone({_axes[0], -_axes[1]}), changed);
            } else if (axis == 2) {
                SetFloat(*_twist, _axes[2], changed);
            } else {
                SetFloat(*_throttle, _axes[3], changed);
            }
            break;
        }
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (event.jbutton.button < kButtonCount) {
                SetFloat(*_buttons[event.jbutton.button],
                         event.type == SDL_JOYBUTTONDOWN ? 1.0f : 0.0f, changed);
            }
            break;
        case SDL_JOYHATMOTION: {
            if (event.jhat.hat != 0)
                return;
            Uint8 h = event.jhat.value;
            Vec2 v(((h & SDL_HAT_RIGHT) ? 1.0f : 0.0f) - ((h & SDL_HAT_LEFT) ? 1.0f : 0.0f),
                   ((h & SDL_HAT_UP) ? 1.0f : 0.0f) - ((h & SDL_HAT_DOWN) ? 1.0f : 0.0f));
            SetVector2(*_hat, v, changed);
            break;
        }
        default:
            break;
    }
}

void Joystick::ReleaseAll(ChangedControls& changed) {
    _axes.fill(0);
    SetVector2(*_stick, {}, changed);
    SetFloat(*_twist, 0, changed);
    SetFloat(*_throttle, 0, changed);
    SetVector2(*_hat, {}, changed);
    for (InputControl* b : _buttons) SetFloat(*b, 0, changed);
}

}  // namespace engine::input
