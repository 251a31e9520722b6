#pragma once
// The on-screen joystick. It sits on the joystick area, a UI rectangle that takes the presses
// (its image yields to the world, so buttons in the world and tappable things under it keep
// theirs), and moves a background and, inside it, a handle. A press brings the background under the
// finger; dragging turns the finger's offset from the background's centre into a direction
// of length at most 1; lifting the finger centres the handle and, as configured, sends the
// background home. It tells the rest of the game through the signal bus:
//
//   HandleInteractSignal(true)   when a press begins;
//   HandleMoveSignal(output)     on every drag event: the direction, length 0 to 1;
//   HandleMoveSignal(zero), then HandleInteractSignal(false)   when the press ends.
//
// The output is 0 up to the dead zone (a fifth of the background's half width from its
// centre), grows linearly to 1 at 0.35 of the background's width, and is the unit direction
// beyond; holding the finger still fires nothing, the last direction stays in force. Offsets
// are measured in the background's own units, so the feel is the same on every screen.
//
// Its display mode comes through SetJoystickModeSignal, which it fires with its own behaviour
// when created: Basic fades the art in on a press and out after it, Hidden never shows it,
// AlwaysShow always does.
#include "VornFramework/Gameplay/Joystick/JoystickBehaviur.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::di {
class SignalBus;
}
namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui
namespace VornFramework::Signals {
class SetJoystickModeSignal;
}

namespace VornFramework::Gameplay {

class JoystickArtData;

class VirtualJoystickHandler : public engine::Component,
                               public engine::ui::IPointerDownHandler,
                               public engine::ui::IInitializePotentialDragHandler,
                               public engine::ui::IDragHandler,
                               public engine::ui::IPointerUpHandler {
public:
    /// Editor: the two pictures; without it the images keep the sprites they have.
    JoystickArtData* joystickArtData = nullptr;
    /// Editor: start, end and display behaviour.
    JoystickBehaviur joystickBehaviur;
    /// Editor: the background, a child of the joystick area anchored at the area's pivot.
    engine::ui::RectTransform* backgroundTransform = nullptr;
    /// Editor: the handle, a child of the background anchored at its centre.
    engine::ui::RectTransform* handleTransform = nullptr;
    /// Editor: the images that draw the background and the handle.
    engine::ui::Image* backgroundImage = nullptr;
    engine::ui::Image* handleImage = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: the bus it reports on and takes its display mode from.
    void Construct(engine::di::SignalBus& signalBus) { _signalBus = &signalBus; }

    /// The direction it last reported: length 0 to 1, zero at rest and after a release.
    engine::Vec2 HandleOutput() const { return _handleOutput; }
    /// True between a press and its release (or the joystick being switched off).
    bool IsPressed() const { return _pressed; }

    /// The output for an offset of the finger from the background's centre, for a background
    /// `width` wide: the offset's direction, scaled by how far it lies between the dead zone
    /// (`deadZone` of the half width) and the radius (0.35 of the width), 0 inside the dead
    /// zone and 1 at and beyond the radius.
    static engine::Vec2 OutputFor(engine::Vec2 offset, float width, float deadZone);
    /// The handle's circle: 0.35 of the background's width.
    static constexpr float kRadiusOfWidth = 0.35f;

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnInitializePotentialDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSetJoystickMode(const Signals::SetJoystickModeSignal& signal);
    void BuildSequences();
    void Release();
    void ResetToStart();
    bool Wired() const;

    engine::di::SignalBus* _signalBus = nullptr;
    engine::Vec2 _handleOutput{0, 0};
    engine::Vec2 _originalPosition{0, 0};
    float _deadZone = 0.2f;
    float _fadeTime = 0.5f;
    float _joysticMoveToPointTimeInSeconds = 0.5f;
    engine::tween::Sequence _hideSequence;
    engine::tween::Sequence _showSequence;
    engine::tween::Tween _slide;
    bool _pressed = false;
    bool _subscribed = false;
};

}  // namespace VornFramework::Gameplay
