#pragma once
// Fades a screen in and out through the canvas group on its own object.
#include "Core/ViewManager/UIAnimation.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Core::ViewManager::Animations {

/// Needs a CanvasGroup on the same object; without one it logs a warning when created and
/// animates nothing.
class FadeUIAnimation : public UIAnimation {
public:
    void Fields(engine::content::FieldVisitor& v) { AnimationFields(v); }

    /// Alpha to 0 now, then a tween of it to 1 over `animationTime` after `delay`.
    engine::tween::Tween Show() override;
    /// With `animateHide`: alpha to 1 now, then a tween of it to 0 over `animationTime`.
    /// Without: alpha to 0 now and a zero-length tween.
    engine::tween::Tween Hide() override;

protected:
    void OnCreate() override;

private:
    engine::ui::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace Core::ViewManager::Animations
