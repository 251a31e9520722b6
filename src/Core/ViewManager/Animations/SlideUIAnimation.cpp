#include "Core/ViewManager/Animations/SlideUIAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Core::ViewManager::Animations {

using engine::Vec2;
using engine::tween::Tween;

void SlideUIAnimation::OnCreate() {
    _rectTransform = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!_rectTransform) {
        engine::log::Warning("[{0}] {1} has no RectTransform to slide", gameObject().name(),
                             TypeName().empty() ? "A slide animation" : TypeName());
        return;
    }
    _restingPosition = _rectTransform->anchoredPosition;
    if (engine::GameObject* parent = gameObject().parent())
        _canvas = parent->GetComponentInParent<engine::ui::Canvas>();
    if (_canvas)
        _canvasRectTransform = _canvas->gameObject().GetComponent<engine::ui::RectTransform>();
}

Vec2 SlideUIAnimation::OwnSize() const {
    return _rectTransform ? _rectTransform->size() : Vec2{0, 0};
}

Vec2 SlideUIAnimation::CanvasSize() const {
    // A root canvas fits itself to the screen when measured, so this follows resizes.
    return _canvasRectTransform ? _canvasRectTransform->size() : Vec2{0, 0};
}

Vec2 SlideUIAnimation::CurrentPosition() const {
    return _rectTransform ? _rectTransform->anchoredPosition : Vec2{0, 0};
}

Tween SlideUIAnimation::Hide() {
    if (!_rectTransform)
        return {};
    // Measured before the element moves: the axis that does not slide keeps where it is now.
    Vec2 outside = CalculateAnchoredPositionOutsideOfCanvas();
    if (!animateHide) {
        _rectTransform->anchoredPosition = outside;
        Tween t = engine::tween::AnchorPos(*_rectTransform, outside, 0);
        t.SetUnscaled();
        return t;
    }
    _rectTransform->anchoredPosition = _restingPosition;
    Tween t = engine::tween::AnchorPos(*_rectTransform, outside, animationTime);
    t.SetEase(ease).SetUnscaled();
    return t;
}

}  // namespace Core::ViewManager::Animations
