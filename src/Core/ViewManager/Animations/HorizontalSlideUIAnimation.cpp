#include "Core/ViewManager/Animations/HorizontalSlideUIAnimation.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace Core::ViewManager::Animations {

using engine::Vec2;
using engine::tween::Tween;

Vec2 HorizontalSlideUIAnimation::CalculateAnchoredPositionOutsideOfCanvas() const {
    float own = OwnSize().x / 2, canvas = CanvasSize().x / 2;
    float y = CurrentPosition().y;
    switch (direction) {
        case HorizontalSlideDirection::Forward:
            return {-own - canvas, y};
        case HorizontalSlideDirection::Backward:
            return {canvas + own, y};
    }
    // A value the content made up: no edge to come from.
    return {0, 0};
}

Tween HorizontalSlideUIAnimation::Show() {
    if (!_rectTransform)
        return {};
    _rectTransform->anchoredPosition = CalculateAnchoredPositionOutsideOfCanvas();
    Tween t = engine::tween::AnchorPosX(*_rectTransform, _restingPosition.x, animationTime);
    t.SetDelay(delay).SetEase(ease).SetUnscaled();
    return t;
}

}  // namespace Core::ViewManager::Animations
