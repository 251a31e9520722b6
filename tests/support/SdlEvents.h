/*
 * Each builder zeroes a whole SDL_Event and then sets a few fields, so window id, timestamp and
 * device id stay 0.
 */
#pragma once
// Builders of the SDL device events tests feed to the input system and the UI.
#include <SDL2/SDL_events.h>

namespace test::sdl {

inline SDL_Event MouseButton(int x, int y, bool down, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The deltas are not worked out from earlier positions; left out, they report no relative motion.
inline SDL_Event MouseMove(int x, int y, int dx = 0, int dy = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

inline SDL_Event Wheel(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // Scroll amounts, not a pointer position; positive y scrolls away from the user.
    e.wheel.x = x;
    e.wheel.y = y;
    return e;
}

inline SDL_Event Key(SDL_Scancode scancode, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    // keysym.sym stays SDLK_UNKNOWN, so only code matching scancodes recognises the key.
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

}  // namespace test::sdl
