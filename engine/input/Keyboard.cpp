#include "engine/input/Keyboard.h"

#include <string>

namespace engine::input {
namespace {

struct KeyName {
    SDL_Scancode scancode;
    const char* name;
};

// Keys other than letters and digits, which are generated.
constexpr KeyName kKeys[] = {
    {SDL_SCANCODE_RETURN, "enter"},
    {SDL_SCANCODE_ESCAPE, "escape"},
    {SDL_SCANCODE_BACKSPACE, "backspace"},
    {SDL_SCANCODE_TAB, "tab"},
    {SDL_SCANCODE_SPACE, "space"},
    {SDL_SCANCODE_MINUS, "minus"},
    {SDL_SCANCODE_EQUALS, "equals"},
    {SDL_SCANCODE_LEFTBRACKET, "leftBracket"},
    {SDL_SCANCODE_RIGHTBRACKET, "rightBracket"},
    {SDL_SCANCODE_BACKSLASH, "backslash"},
    {SDL_SCANCODE_SEMICOLON, "semicolon"},
    {SDL_SCANCODE_APOSTROPHE, "quote"},
    {SDL_SCANCODE_GRAVE, "backquote"},
    {SDL_SCANCODE_COMMA, "comma"},
    {SDL_SCANCODE_PERIOD, "period"},
    {SDL_SCANCODE_SLASH, "slash"},
    {SDL_SCANCODE_CAPSLOCK, "capsLock"},
    {SDL_SCANCODE_PRINTSCREEN, "printScreen"},
    {SDL_SCANCODE_SCROLLLOCK, "scrollLock"},
    {SDL_SCANCODE_PAUSE, "pause"},
    {SDL_SCANCODE_INSERT, "insert"},
    {SDL_SCANCODE_HOME, "home"},
    {SDL_SCANCODE_PAGEUP, "pageUp"},
    {SDL_SCANCODE_DELETE, "delete"},
    {SDL_SCANCODE_END, "end"},
    {SDL_SCANCODE_PAGEDOWN, "pageDown"},
    {SDL_SCANCODE_RIGHT, "rightArrow"},
    {SDL_SCANCODE_LEFT, "leftArrow"},
    {SDL_SCANCODE_DOWN, "downArrow"},
    {SDL_SCANCODE_UP, "upArrow"},
    {SDL_SCANCODE_NUMLOCKCLEAR, "numLock"},
    {SDL_SCANCODE_KP_DIVIDE, "numpadDivide"},
    {SDL_SCANCODE_KP_MULTIPLY, "numpadMultiply"},
    {SDL_SCANCODE_KP_MINUS, "numpadMinus"},
    {SDL_SCANCODE_KP_PLUS, "numpadPlus"},
    {SDL_SCANCODE_KP_ENTER, "numpadEnter"},
    {SDL_SCANCODE_KP_PERIOD, "numpadPeriod"},
    {SDL_SCANCODE_KP_EQUALS, "numpadEquals"},
    {SDL_SCANCODE_APPLICATION, "contextMenu"},
    {SDL_SCANCODE_LCTRL, "leftCtrl"},
    {SDL_SCANCODE_LSHIFT, "leftShift"},
    {SDL_SCANCODE_LALT, "leftAlt"},
    {SDL_SCANCODE_LGUI, "leftMeta"},
    {SDL_SCANCODE_RCTRL, "rightCtrl"},
    {SDL_SCANCODE_RSHIFT, "rightShift"},
    {SDL_SCANCODE_RALT, "rightAlt"},
    {SDL_SCANCODE_RGUI, "rightMeta"},
    // A phone's back key reaches the game as this key.
    {SDL_SCANCODE_AC_BACK, "back"},
};

}  // namespace

Keyboard::Keyboard() : InputDevice("Keyboard", {}) {
    auto add = [&](SDL_Scancode scancode, std::string name) {
        std::vector<std::string> usages;
        if (name == "enter" || name == "numpadEnter")
            usages.push_back("Submit");
        if (name == "escape" || name == "back")
            usages.push_back("Cancel");
        _keys[scancode] = &AddButton(std::move(name), std::move(usages), "Key");
    };
    for (int i = 0; i < 26; ++i) {
        add(static_cast<SDL_Scancode>(SDL_SCANCODE_A + i),
            std::string(1, static_cast<char>('a' + i)));
    }
    // SDL orders the digit row 1 … 9, 0.
    for (int i = 0; i < 10; ++i) {
        add(static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i), "digit" + std::to_string((i + 1) % 10));
    }
    for (int i = 0; i < 12; ++i) {
        add(static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + i), "f" + std::to_string(i + 1));
    }
    for (int i = 0; i < 10; ++i) {
        add(static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + i),
            "numpad" + std::to_string((i + 1) % 10));
    }
    for (const KeyName& k : kKeys) add(k.scancode, k.name);
    _anyKey = &AddButton("anyKey");
}

InputControl* Keyboard::KeyFor(SDL_Scancode scancode) const {
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES)
        return nullptr;
    return _keys[scancode];
}

void Keyboard::ApplyEvent(const SDL_Event& event, const ScreenSpace&, ChangedControls& changed) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP)
        return;
    // A held key repeats; the key did not change.
    if (event.key.repeat)
        return;
    SetKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN, changed);
}

void Keyboard::SetKey(SDL_Scancode scancode, bool down, ChangedControls& changed) {
    InputControl* key = KeyFor(scancode);
    if (!key || key->IsPressed() == down)
        return;
    SetFloat(*key, down ? 1.0f : 0.0f, changed);
    _pressedCount += down ? 1 : -1;
    SetFloat(*_anyKey, _pressedCount > 0 ? 1.0f : 0.0f, changed);
}

void Keyboard::ReleaseAll(ChangedControls& changed) {
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s)
        SetKey(static_cast<SDL_Scancode>(s), false, changed);
}

}  // namespace engine::input
