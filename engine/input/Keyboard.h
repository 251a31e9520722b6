#pragma once
// The keyboard: one button per physical key, from SDL key events.
#include <array>

#include <SDL2/SDL_scancode.h>

#include "engine/input/InputDevice.h"

namespace engine::input {

/// A keyboard. Keys are named by their place on a US layout, whatever the user's layout:
/// "a" … "z", "digit0" … "digit9", "enter", "escape", "space", "upArrow", "leftShift",
/// "f1", "numpad4" and so on, plus "anyKey". "enter" and "numpadEnter" carry the usage
/// "Submit", "escape" the usage "Cancel". Key repeats are ignored.
class Keyboard : public InputDevice {
public:
    Keyboard();

    /// The key at that scancode, or null for keys the keyboard does not name.
    InputControl* KeyFor(SDL_Scancode scancode) const;

    void ApplyEvent(const SDL_Event& event, const ScreenSpace& screen,
                    ChangedControls& changed) override;
    void ReleaseAll(ChangedControls& changed) override;

private:
    void SetKey(SDL_Scancode scancode, bool down, ChangedControls& changed);

    std::array<InputControl*, SDL_NUM_SCANCODES> _keys{};
    InputControl* _anyKey;
    int _pressedCount = 0;
};

}  // namespace engine::input
