/*
 * Turns SDL game controller events into values on named input controls. The constructor creates
 * the controls and keeps pointers to them; ApplyEvent then routes an axis or button event to its
 * control and passes along the list of changed controls. A stick or d-pad vector is built from
 * several events, so the last axis readings and four d-pad flags are kept between calls.
 * ReleaseAll brings both the controls and that kept state back to rest.
 */
#include "engine/input/Gamepad.h"

#include <SDL2/SDL_gamecontroller.h>

#include "engine/input/StickDeadzone.h"

namespace engine::input {

// The constructor indexes _buttons by SDL's constants without a bounds check, so the array's 21
// slots must cover SDL's whole button range.
static_assert(SDL_CONTROLLER_BUTTON_MAX <= 21, "button table too small");

// Slots not assigned here stay null. The d-pad directions are among them, because they feed the
// dpad vector instead of buttons of their own.
Gamepad::Gamepad(std::int64_t sourceId) : InputDevice("Gamepad", {}, sourceId) {
    _leftStick = &AddVector2("leftStick", "Stick", true);
    _rightStick = &AddVector2("rightStick", "Stick", true);
    _dpad = &AddVector2("dpad", "Dpad", true);
    _buttons[SDL_CONTROLLER_BUTTON_A] = &AddButton("buttonSouth", {"Submit"});
    _buttons[SDL_CONTROLLER_BUTTON_B] = &AddButton("buttonEast", {"Cancel"});
    _buttons[SDL_CONTROLLER_BUTTON_X] = &AddButton("buttonWest");
    _buttons[SDL_CONTROLLER_BUTTON_Y] = &AddButton("buttonNorth");
    _buttons[SDL_CONTROLLER_BUTTON_LEFTSHOULDER] = &AddButton("leftShoulder");
    _buttons[SDL_CONTROLLER_BUTTON_RIGHTSHOULDER] = &AddButton("rightShoulder");
    _buttons[SDL_CONTROLLER_BUTTON_START] = &AddButton("start", {"Menu"});
    _buttons[SDL_CONTROLLER_BUTTON_BACK] = &AddButton("select");
    _buttons[SDL_CONTROLLER_BUTTON_LEFTSTICK] = &AddButton("leftStickPress");
    _buttons[SDL_CONTROLLER_BUTTON_RIGHTSTICK] = &AddButton("rightStickPress");
    _leftTrigger = &AddButton("leftTrigger");
    _rightTrigger = &AddButton("rightTrigger");
}

void Gamepad::ApplyEvent(const SDL_Event& event, const ScreenSpace&, ChangedControls& changed) {
    switch (event.type) {
        case SDL_CONTROLLERAXISMOTION: {
            int axis = event.caxis.axis;
            if (axis < 0 || axis >= static_cast<int>(_axes.size()))
                return;
            // An event carries one axis, but the dead zone needs the whole stick. With x resting
            // at 0.5, a y event must still find that 0.5 here.
            _axes[axis] = NormalizeAxis(event.caxis.value);
            switch (axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                case SDL_CONTROLLER_AXIS_LEFTY:
                    // SDL's sticks are y down; ours are y up like the world.
                    SetVector2(*_leftStick,
                               ApplyStickDeadzone({_axes[SDL_CONTROLLER_AXIS_LEFTX],
                                                   -_axes[SDL_CONTROLLER_AXIS_LEFTY]}),
                               changed);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    SetVector2(*_rightStick,
                               ApplyStickDeadzone({_axes[SDL_CONTROLLER_AXIS_RIGHTX],
                                                   -_axes[SDL_CONTROLLER_AXIS_RIGHTY]}),
                               changed);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    // Negative readings are cut off, so a trigger value of -0.1 is stored as 0.
                    SetFloat(*_leftTrigger, std::max(0.0f, _axes[axis]), changed);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    SetFloat(*_rightTrigger, std::max(0.0f, _axes[axis]), changed);
                    break;
                default:
                    break;
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            switch (event.cbutton.button) {
                // The d-pad arrives as four separate buttons; each flag outlives its event so that
                // UpdateDpad can combine them.
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    _dpadUp = down;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    _dpadDown = down;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    _dpadLeft = down;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    _dpadRight = down;
                    break;
                default:
                    if (event.cbutton.button < _buttons.size() && _buttons[event.cbutton.button]) {
                        SetFloat(*_buttons[event.cbutton.button], down ? 1.0f : 0.0f, changed);
                    }
                    // Ordinary buttons leave the d-pad flags alone, so the update after this
                    // switch is skipped.
                    return;
            }
            UpdateDpad(changed);
            break;
        }
        default:
            break;
    }
}

// Opposite directions cancel out: left and right together give x = 0. Up and right give (1, 1),
// which is not scaled to unit length here.
void Gamepad::UpdateDpad(ChangedControls& changed) {
    Vec2 v((_dpadRight ? 1.0f : 0.0f) - (_dpadLeft ? 1.0f : 0.0f),
           (_dpadUp ? 1.0f : 0.0f) - (_dpadDown ? 1.0f : 0.0f));
    SetVector2(*_dpad, v, changed);
}

void Gamepad::ReleaseAll(ChangedControls& changed) {
    // The raw readings must go too; otherwise the next x event would rebuild the stick with the y
    // from before the release.
    _axes.fill(0);
    SetVector2(*_leftStick, {}, changed);
    SetVector2(*_rightStick, {}, changed);
    SetFloat(*_leftTrigger, 0, changed);
    SetFloat(*_rightTrigger, 0, changed);
    for (InputControl* b : _buttons) {
        if (b)
            SetFloat(*b, 0, changed);
    }
    // Cleared before UpdateDpad, which computes its vector from these flags.
    _dpadUp = _dpadDown = _dpadLeft = _dpadRight = false;
    UpdateDpad(changed);
}

}  // namespace engine::input
