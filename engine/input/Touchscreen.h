#pragma once
// A touchscreen: every finger in a slot of its own, and the primary touch.
#include <array>
#include <cstdint>

#include "engine/input/InputDevice.h"

namespace engine::input {

/// A touchscreen, also known as a "Pointer". Each finger takes the first free slot of
/// "touch0" … "touch9", each with "press", "position", "delta", "startPosition" and
/// "touchId". "primaryTouch" (same controls) follows the finger that went down while no
/// other primary touch was under way, until it lifts; "position", "delta" and "press"
/// mirror it. Touches that SDL makes up from the mouse are ignored: the mouse reports them.
class Touchscreen : public InputDevice {
public:
    static constexpr int kMaxTouches = 10;

    /// `sourceId` is SDL's touch device id.
    explicit Touchscreen(std::int64_t sourceId = -1);

    void ApplyEvent(const SDL_Event& event, const ScreenSpace& screen,
                    ChangedControls& changed) override;
    void BeginFrame(ChangedControls& changed) override;
    void ReleaseAll(ChangedControls& changed) override;

    /// How many fingers are down.
    int ActiveTouchCount() const;

private:
    struct TouchControls {
        InputControl* press;
        InputControl* position;
        InputControl* delta;
        InputControl* startPosition;
        InputControl* touchId;
    };
    struct Slot {
        std::int64_t fingerId = -1;
        TouchControls controls;
    };

    TouchControls AddTouch(const std::string& prefix);
    int SlotOf(std::int64_t fingerId) const;
    void Begin(int slot, std::int64_t fingerId, Vec2 position, ChangedControls& changed);
    void Move(int slot, Vec2 position, Vec2 delta, ChangedControls& changed);
    void End(int slot, Vec2 position, ChangedControls& changed);
    /// Copies a slot's values to the primary touch and the pointer controls.
    void MirrorPrimary(int slot, ChangedControls& changed);

    std::array<Slot, kMaxTouches> _slots;
    TouchControls _primary;
    InputControl* _position;
    InputControl* _delta;
    InputControl* _press;
    int _primarySlot = -1;
    int _nextTouchId = 1;
};

}  // namespace engine::input
