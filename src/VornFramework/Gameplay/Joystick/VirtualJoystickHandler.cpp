#include "VornFramework/Gameplay/Joystick/VirtualJoystickHandler.h"

#include "VornFramework/Gameplay/Joystick/JoystickArtData.h"
#include "VornFramework/Signals/HandleInteractSignal.h"
#include "VornFramework/Signals/HandleMoveSignal.h"
#include "VornFramework/Signals/SetJoystickModeSignal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace VornFramework::Gameplay {

using Signals::HandleInteractSignal;
using Signals::HandleMoveSignal;
using Signals::SetJoystickModeSignal;

void VirtualJoystickHandler::Fields(engine::content::FieldVisitor& v) {
    v.Field("joystickArtData", joystickArtData);
    v.Field("joystickBehaviur", joystickBehaviur);
    v.Field("backgroundTransform", backgroundTransform);
    v.Field("handleTransform", handleTransform);
    v.Field("backgroundImage", backgroundImage);
    v.Field("handleImage", handleImage);
}

engine::Vec2 VirtualJoystickHandler::OutputFor(engine::Vec2 offset, float width, float deadZone) {
    float distance = offset.Length();
    if (!(distance > 0.00001f))
        return {0, 0};
    engine::Vec2 direction = offset / distance;
    float radius = kRadiusOfWidth * width;
    if (distance >= radius)
        return direction;
    // Inside the dead zone the finger has not really moved yet: no output, rather than one
    // pointing away from it.
    float deadZoneRadius = deadZone * width * 0.5f;
    if (distance <= deadZoneRadius)
        return {0, 0};
    return direction * ((distance - deadZoneRadius) / (radius - deadZoneRadius));
}

bool VirtualJoystickHandler::Wired() const {
    if (backgroundTransform && handleTransform && backgroundImage && handleImage)
        return true;
    engine::log::ErrorOnce("VirtualJoystickHandler on " + gameObject().Path() +
                           " needs its backgroundTransform, handleTransform, backgroundImage and "
                           "handleImage; it does nothing");
    return false;
}

void VirtualJoystickHandler::OnCreate() {
    if (_signalBus) {
        _signalBus->Subscribe(this, &VirtualJoystickHandler::OnSetJoystickMode);
        _subscribed = true;
        _signalBus->Fire(SetJoystickModeSignal(&joystickBehaviur));
    }
    if (joystickArtData) {
        if (backgroundImage && joystickArtData->backgroundSprite)
            backgroundImage->SetSprite(joystickArtData->backgroundSprite);
        if (handleImage && joystickArtData->handleSprite)
            handleImage->SetSprite(joystickArtData->handleSprite);
    }
    if (backgroundTransform)
        _originalPosition = backgroundTransform->anchoredPosition;
}

void VirtualJoystickHandler::OnEnable() {
    // Built while the joystick is on and killed when it goes off, so nothing of it is left
    // with the tween engine while it is not there to be seen.
    if (Wired())
        BuildSequences();
}

void VirtualJoystickHandler::BuildSequences() {
    auto* tweens = engine::tween::TweenManager::For(gameObject());
    if (!tweens)
        return;
    auto build = [&](float alpha) {
        engine::tween::Sequence sequence = tweens->CreateSequence(&gameObject());
        sequence.SetTarget(this).SetUnscaled().SetAutoKill(false);
        sequence.Pause();
        sequence.Append(engine::tween::Fade(*backgroundImage, alpha, _fadeTime))
            .Join(engine::tween::Fade(*handleImage, alpha, _fadeTime));
        return sequence;
    };
    _showSequence = build(1);
    _hideSequence = build(0);
    _hideSequence.OnComplete([this] { ResetToStart(); });
}

void VirtualJoystickHandler::OnDisable() {
    _showSequence.Kill();
    _hideSequence.Kill();
    _slide.Kill();
    // Switched off under the finger: the release will never come, so it is made here, or
    // the player would walk on in the last direction. Not while the scene goes away, when
    // there is nobody left to tell.
    if (_pressed && !gameObject().IsDestroyed()) {
        if (joystickBehaviur.joystickMode == JoystickMode::Basic) {
            backgroundImage->SetAlpha(0);
            handleImage->SetAlpha(0);
        }
        Release();
        ResetToStart();
    }
    _pressed = false;
}

void VirtualJoystickHandler::OnDestroy() {
    if (_signalBus && _subscribed)
        _signalBus->TryUnsubscribe(this, &VirtualJoystickHandler::OnSetJoystickMode);
    _subscribed = false;
}

void VirtualJoystickHandler::OnSetJoystickMode(const SetJoystickModeSignal& signal) {
    const JoystickBehaviur* behaviour = signal.JoystickBehaviour();
    if (!behaviour)
        return;
    float alpha = 0;
    switch (behaviour->joystickMode) {
        case JoystickMode::Basic:
        case JoystickMode::Hidden:
            alpha = 0;
            break;
        case JoystickMode::AlwaysShow:
            alpha = 1;
            break;
        default:
            engine::log::WarningOnce("VirtualJoystickHandler on " + gameObject().Path() +
                                     " was given an unknown joystick mode and keeps its look");
            return;
    }
    if (backgroundImage)
        backgroundImage->SetAlpha(alpha);
    if (handleImage)
        handleImage->SetAlpha(alpha);
}

void VirtualJoystickHandler::OnInitializePotentialDrag(engine::ui::PointerEventData& data) {
    // The dead zone already keeps a trembling finger still; the drag starts with the first move.
    data.useDragThreshold = false;
}

void VirtualJoystickHandler::OnPointerDown(engine::ui::PointerEventData& data) {
    if (!Wired())
        return;
    _pressed = true;
    // A new press takes over from the last one's ending: a fade-out left running would send
    // the background home under the finger when it completes, a slide would pull it away.
    _hideSequence.Pause();
    _slide.Kill();
    if (joystickBehaviur.joystickMode == JoystickMode::Basic)
        _showSequence.Restart();

    engine::ui::RectTransform* area = backgroundTransform->parentRectTransform();
    engine::Vec2 local;
    if (area && area->ScreenPointToLocalPoint(data.position, data.pressEventCamera, local)) {
        // The anchored position that puts the background's pivot on that point, wherever its
        // anchors are.
        engine::Vec2 anchorPoint = backgroundTransform->PivotPositionIn(area->rect()) -
                                   backgroundTransform->anchoredPosition;
        engine::Vec2 target = local - anchorPoint;
        if (joystickBehaviur.pointerStartBehaviour == PointerStartBehaviour::SnapInInstantly) {
            backgroundTransform->anchoredPosition = target;
        } else {
            _slide = engine::tween::AnchorPos(*backgroundTransform, target,
                                              _joysticMoveToPointTimeInSeconds)
                         .SetEase(engine::tween::Ease::InOutQuad)
                         .SetUnscaled();
        }
    }
    if (_signalBus)
        _signalBus->Fire(HandleInteractSignal(true));
}

void VirtualJoystickHandler::OnDrag(engine::ui::PointerEventData& data) {
    if (!_pressed || !Wired())
        return;
    // The finger's offset from the background's centre as it stands now, also mid-slide.
    engine::Vec2 offset;
    if (!backgroundTransform->ScreenPointToLocalPoint(data.position, data.pressEventCamera, offset))
        return;
    float width = backgroundTransform->rect().width;
    _handleOutput = OutputFor(offset, width, _deadZone);
    handleTransform->anchoredPosition = _handleOutput * (kRadiusOfWidth * width);
    if (_signalBus)
        _signalBus->Fire(HandleMoveSignal(_handleOutput));
}

void VirtualJoystickHandler::OnPointerUp(engine::ui::PointerEventData&) {
    if (!_pressed || !Wired())
        return;
    _pressed = false;
    if (joystickBehaviur.joystickMode == JoystickMode::Basic)
        _hideSequence.Restart();
    else
        ResetToStart();
    Release();
}

void VirtualJoystickHandler::Release() {
    _pressed = false;
    _handleOutput = {0, 0};
    handleTransform->anchoredPosition = {0, 0};
    // The player stops before it goes back to idle.
    if (_signalBus) {
        _signalBus->Fire(HandleMoveSignal({0, 0}));
        _signalBus->Fire(HandleInteractSignal(false));
    }
}

void VirtualJoystickHandler::ResetToStart() {
    if (joystickBehaviur.pointerEndBehaviour == PointerEndBehaviour::BackToStartPosition &&
        backgroundTransform)
        backgroundTransform->anchoredPosition = _originalPosition;
}

}  // namespace VornFramework::Gameplay
