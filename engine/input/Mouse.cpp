#include "engine/input/Mouse.h"

#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

namespace engine::input {

Mouse::Mouse() : InputDevice("Mouse", {"Pointer"}) {
    _position = &AddVector2("position");
    _delta = &AddVector2("delta");
    _scroll = &AddVector2("scroll");
    _leftButton = &AddButton("leftButton");
    _rightButton = &AddButton("rightButton");
    _middleButton = &AddButton("middleButton");
    _backButton = &AddButton("backButton");
    _forwardButton = &AddButton("forwardButton");
    _press = &AddButton("press");
}

void Mouse::ApplyEvent(const SDL_Event& event, const ScreenSpace& screen,
                       ChangedControls& changed) {
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                return;
            SetVector2(*_position, screen.FromWindow(event.motion.x, event.motion.y), changed);
            // Deltas add up over the frame; y flips because our screen space is y up.
            Vec2 delta = _delta->Value().AsVec2() + Vec2(static_cast<float>(event.motion.xrel),
                                                         -static_cast<float>(event.motion.yrel));
            SetVector2(*_delta, delta, changed);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID)
                return;
            // The position goes first, so whoever reacts to the button reads where it
            // happened.
            SetVector2(*_position, screen.FromWindow(event.button.x, event.button.y), changed);
            SetButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN, changed);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID)
                return;
            float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Vec2 scroll =
                _scroll->Value().AsVec2() +
                Vec2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)) * sign;
            SetVector2(*_scroll, scroll, changed);
            break;
        }
        default:
            break;
    }
}

void Mouse::SetButton(Uint8 button, bool down, ChangedControls& changed) {
    float v = down ? 1.0f : 0.0f;
    switch (button) {
        case SDL_BUTTON_LEFT:
            SetFloat(*_leftButton, v, changed);
            SetFloat(*_press, v, changed);
            break;
        case SDL_BUTTON_RIGHT:
            SetFloat(*_rightButton, v, changed);
            break;
        case SDL_BUTTON_MIDDLE:
            SetFloat(*_middleButton, v, changed);
            break;
        case SDL_BUTTON_X1:
            SetFloat(*_backButton, v, changed);
            break;
        case SDL_BUTTON_X2:
            SetFloat(*_forwardButton, v, changed);
            break;
        default:
            break;
    }
}

void Mouse::BeginFrame(ChangedControls& changed) {
    SetVector2(*_delta, {}, changed);
    SetVector2(*_scroll, {}, changed);
}

void Mouse::ReleaseAll(ChangedControls& changed) {
    for (Uint8 b :
         {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE, SDL_BUTTON_X1, SDL_BUTTON_X2}) {
        SetButton(b, false, changed);
    }
}

}  // namespace engine::input
