#pragma once
// One part of a screen's show and hide animation (a fade, a slide). A UIAnimationSequence on
// the same object or above it plays the parts together.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseNames.h"
#include "engine/tween/Tween.h"

namespace Core::ViewManager {

/// The base of the view animation components. Both tweens it makes run on unscaled time, so
/// screens animate while the game is paused.
class UIAnimation : public engine::Component {
public:
    /// Editor: the ease of both tweens.
    engine::tween::Ease ease = engine::tween::Ease::OutQuint;
    /// Editor: seconds each tween lasts.
    float animationTime = 1;
    /// Editor: seconds before the show tween starts (the hide tween starts at once).
    float delay = 0;
    /// Editor: false makes the hide instantaneous (a zero-length tween).
    bool animateHide = true;

    /// Reads the fields every view animation shares; subclasses call it from their Fields.
    void AnimationFields(engine::content::FieldVisitor& v);

    /// Puts the element at the start of its entrance and returns a new tween to its shown
    /// look, for the caller to play. An empty handle when the element cannot be animated.
    virtual engine::tween::Tween Show() = 0;
    /// Puts the element at the start of its exit and returns a new tween to its hidden look,
    /// for the caller to play. An empty handle when the element cannot be animated.
    virtual engine::tween::Tween Hide() = 0;
};

}  // namespace Core::ViewManager
