#pragma once
// A timer with nothing to animate: the body of a delayed call, whose action is its
// completion. Internal to the tween module.
#include "engine/tween/TweenCore.h"

namespace engine::tween {

class DelayTween final : public TweenCore {
public:
    explicit DelayTween(float seconds) {
        duration = seconds > 0 ? seconds : 0;
        ease = Ease::Linear;
    }

protected:
    void Render(double, double, bool) override {}
};

}  // namespace engine::tween
