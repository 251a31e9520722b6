#pragma once
// The mouse: position, movement, scrolling and buttons, from SDL mouse events.
#include "engine/input/InputDevice.h"

namespace engine::input {

/// A mouse, also known as a "Pointer". Controls: "position", "delta", "scroll" (vectors),
/// "leftButton", "rightButton", "middleButton", "backButton", "forwardButton" and "press"
/// (the left button, as every pointer has one). Mouse events that SDL makes up from
/// touches are ignored: the touchscreen reports those touches itself.
class Mouse : public InputDevice {
public:
    Mouse();

    InputControl& Position() const { return *_position; }
    InputControl& LeftButton() const { return *_leftButton; }

    void ApplyEvent(const SDL_Event& event, const ScreenSpace& screen,
                    ChangedControls& changed) override;
    void BeginFrame(ChangedControls& changed) override;
    void ReleaseAll(ChangedControls& changed) override;

private:
    void SetButton(Uint8 button, bool down, ChangedControls& changed);

    InputControl* _position;
    InputControl* _delta;
    InputControl* _scroll;
    InputControl* _leftButton;
    InputControl* _rightButton;
    InputControl* _middleButton;
    InputControl* _backButton;
    InputControl* _forwardButton;
    InputControl* _press;
};

}  // namespace engine::input
