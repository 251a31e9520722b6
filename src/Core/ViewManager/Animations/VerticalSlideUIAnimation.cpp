#include "Core/ViewManager/Animations/VerticalSlideUIAnimation.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace Core::ViewManager::Animations {

using engine::Vec2;
using engine::tween::Tween;

Vec2 VerticalSlideUIAnimation::CalculateAnchoredPositionOutsideOfCanvas() const {
    float own = OwnSize().y / 2, canvas = CanvasSize().y / 2;
    float x = CurrentPosition().x;
    switch (direction) {
        case VerticalSlideDirection::Upwards:
            return {x, -own - canvas};
        case VerticalSlideDirection::Downwards:
            return {x, canvas + own};
    }
    // A value the content made up: no edge to come from.
    return {0, 0};
}

Tween VerticalSlideUIAnimation::Show() {
    if (!_rectTransform)
        return {};
    _rectTransform->anchoredPosition = CalculateAnchoredPositionOutsideOfCanvas();
    Tween t = engine::tween::AnchorPosY(*_rectTransform, _restingPosition.y, animationTime);
    t.SetDelay(delay).SetEase(ease).SetUnscaled();
    return t;
}

}  // namespace Core::ViewManager::Animations
