#pragma once
// Slides a screen in from the left or the right edge of its canvas and out the same way.
#include "Core/ViewManager/Animations/HorizontalSlideDirection.h"
#include "Core/ViewManager/Animations/SlideUIAnimation.h"

namespace Core::ViewManager::Animations {

class HorizontalSlideUIAnimation : public SlideUIAnimation {
public:
    /// Editor: the edge it enters from.
    HorizontalSlideDirection direction = HorizontalSlideDirection::Forward;

    void Fields(engine::content::FieldVisitor& v) {
        AnimationFields(v);
        v.Field("direction", direction);
    }

    engine::Vec2 CalculateAnchoredPositionOutsideOfCanvas() const override;

    /// The element just beyond its canvas edge now, then a tween of its anchored x alone back to
    /// the resting x over `animationTime` after `delay`.
    engine::tween::Tween Show() override;
};

}  // namespace Core::ViewManager::Animations
