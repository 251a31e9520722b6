/*
 * Builds tweens of the canvas group's alpha and returns them to the caller; both directions set
 * the alpha before the tween is made and run on unscaled time.
 */
#include "Core/ViewManager/Animations/FadeUIAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Core::ViewManager::Animations {

using engine::tween::Tween;

void FadeUIAnimation::OnCreate() {
    _canvasGroup = gameObject().GetComponent<engine::ui::CanvasGroup>();
    if (!_canvasGroup)
        engine::log::Warning("[{0}] FadeUIAnimation has no CanvasGroup to fade",
                             gameObject().name());
}

Tween FadeUIAnimation::Show() {
    if (!_canvasGroup)
        return {};
    _canvasGroup->alpha = 0;
    Tween t = engine::tween::Fade(*_canvasGroup, 1, animationTime);
    // Alpha is already 0, so the group stays invisible through the delay: with delay 0.5 and
    // animationTime 0.3, it is fully shown after 0.8.
    t.SetDelay(delay).SetEase(ease).SetUnscaled();
    return t;
}

Tween FadeUIAnimation::Hide() {
    if (!_canvasGroup)
        return {};
    if (!animateHide) {
        _canvasGroup->alpha = 0;
        Tween t = engine::tween::Fade(*_canvasGroup, 0, 0);
        t.SetUnscaled();
        return t;
    }
    _canvasGroup->alpha = 1;
    Tween t = engine::tween::Fade(*_canvasGroup, 0, animationTime);
    // The delay is left out here, so it holds back showing only.
    t.SetEase(ease).SetUnscaled();
    return t;
}

}  // namespace Core::ViewManager::Animations
