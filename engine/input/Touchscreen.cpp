#include "engine/input/Touchscreen.h"

#include <SDL2/SDL_touch.h>

#include <algorithm>

namespace engine::input {

Touchscreen::Touchscreen(std::int64_t sourceId)
    : InputDevice("Touchscreen", {"Pointer"}, sourceId) {
    _primary = AddTouch("primaryTouch");
    _position = &AddVector2("position");
    _delta = &AddVector2("delta");
    _press = &AddButton("press");
    for (int i = 0; i < kMaxTouches; ++i)
        _slots[i].controls = AddTouch("touch" + std::to_string(i));
}

Touchscreen::TouchControls Touchscreen::AddTouch(const std::string& prefix) {
    TouchControls t;
    t.press = &AddButton(prefix + "/press");
    t.position = &AddVector2(prefix + "/position");
    t.delta = &AddVector2(prefix + "/delta");
    t.startPosition = &AddVector2(prefix + "/startPosition");
    t.touchId = &AddAxis(prefix + "/touchId");
    return t;
}

int Touchscreen::SlotOf(std::int64_t fingerId) const {
    for (int i = 0; i < kMaxTouches; ++i) {
        if (_slots[i].fingerId == fingerId)
            return i;
    }
    return -1;
}

int Touchscreen::ActiveTouchCount() const {
    return static_cast<int>(
        std::count_if(_slots.begin(), _slots.end(), [](const Slot& s) { return s.fingerId >= 0; }));
}

void Touchscreen::ApplyEvent(const SDL_Event& event, const ScreenSpace& screen,
                             ChangedControls& changed) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION &&
        event.type != SDL_FINGERUP) {
        return;
    }
    const SDL_TouchFingerEvent& f = event.tfinger;
    if (f.touchId == SDL_MOUSE_TOUCHID)
        return;
    Vec2 position = screen.FromNormalized(f.x, f.y);
    int slot = SlotOf(f.fingerId);
    switch (event.type) {
        case SDL_FINGERDOWN:
            // A finger we think is still down went down again: the lift was lost, so
            // end the old touch before starting the new one.
            if (slot >= 0)
                End(slot, position, changed);
            slot = SlotOf(-1);
            // More fingers than slots: the extra ones are not tracked.
            if (slot >= 0)
                Begin(slot, f.fingerId, position, changed);
            break;
        case SDL_FINGERMOTION:
            if (slot >= 0) {
                Vec2 delta(f.dx * static_cast<float>(screen.width),
                           -f.dy * static_cast<float>(screen.height));
                Move(slot, position, delta, changed);
            }
            break;
        case SDL_FINGERUP:
            if (slot >= 0)
                End(slot, position, changed);
            break;
        default:
            break;
    }
}

void Touchscreen::Begin(int slot, std::int64_t fingerId, Vec2 position, ChangedControls& changed) {
    Slot& s = _slots[slot];
    s.fingerId = fingerId;
    SetVector2(*s.controls.position, position, changed);
    SetVector2(*s.controls.startPosition, position, changed);
    SetVector2(*s.controls.delta, {}, changed);
    SetFloat(*s.controls.touchId, static_cast<float>(_nextTouchId++), changed);
    SetFloat(*s.controls.press, 1.0f, changed);
    if (_primarySlot < 0) {
        _primarySlot = slot;
        MirrorPrimary(slot, changed);
    }
}

void Touchscreen::Move(int slot, Vec2 position, Vec2 delta, ChangedControls& changed) {
    TouchControls& t = _slots[slot].controls;
    SetVector2(*t.position, position, changed);
    SetVector2(*t.delta, t.delta->Value().AsVec2() + delta, changed);
    if (slot == _primarySlot)
        MirrorPrimary(slot, changed);
}

void Touchscreen::End(int slot, Vec2 position, ChangedControls& changed) {
    Slot& s = _slots[slot];
    SetVector2(*s.controls.position, position, changed);
    SetFloat(*s.controls.press, 0.0f, changed);
    s.fingerId = -1;
    if (slot == _primarySlot) {
        MirrorPrimary(slot, changed);
        // The next finger to go down becomes primary, not one that is already down.
        _primarySlot = -1;
    }
}

void Touchscreen::MirrorPrimary(int slot, ChangedControls& changed) {
    const TouchControls& t = _slots[slot].controls;
    // Positions before the press, so a reaction to the press reads where it happened.
    Vec2 position = t.position->Value().AsVec2();
    Vec2 delta = t.delta->Value().AsVec2();
    float press = t.press->Value().AsFloat();
    SetVector2(*_primary.position, position, changed);
    SetVector2(*_primary.delta, delta, changed);
    SetVector2(*_primary.startPosition, t.startPosition->Value().AsVec2(), changed);
    SetFloat(*_primary.touchId, t.touchId->Value().AsFloat(), changed);
    SetVector2(*_position, position, changed);
    SetVector2(*_delta, delta, changed);
    SetFloat(*_primary.press, press, changed);
    SetFloat(*_press, press, changed);
}

void Touchscreen::BeginFrame(ChangedControls& changed) {
    for (int i = 0; i < kMaxTouches; ++i) SetVector2(*_slots[i].controls.delta, {}, changed);
    SetVector2(*_primary.delta, {}, changed);
    SetVector2(*_delta, {}, changed);
}

void Touchscreen::ReleaseAll(ChangedControls& changed) {
    for (int i = 0; i < kMaxTouches; ++i) {
        if (_slots[i].fingerId >= 0)
            End(i, _slots[i].controls.position->Value().AsVec2(), changed);
    }
}

}  // namespace engine::input
