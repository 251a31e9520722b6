#pragma once
// Slides a screen in from the bottom or the top edge of its canvas and out the same way.
#include "Core/ViewManager/Animations/SlideUIAnimation.h"
#include "Core/ViewManager/Animations/VerticalSlideDirection.h"

namespace Core::ViewManager::Animations {

class VerticalSlideUIAnimation : public SlideUIAnimation {
public:
    /// Editor: the edge it enters from.
    VerticalSlideDirection direction = VerticalSlideDirection::Upwards;

    void Fields(engine::content::FieldVisitor& v) {
        AnimationFields(v);
        v.Field("direction", direction);
    }

    engine::Vec2 CalculateAnchoredPositionOutsideOfCanvas() const override;

    /// The element just beyond its canvas edge now, then a tween of its anchored y alone back to
    /// the resting y over `animationTime` after `delay`.
    engine::tween::Tween Show() override;
};

}  // namespace Core::ViewManager::Animations
