#pragma once
// A move to a point along a row of arcs: the position travels there with the ease while
// rising and falling `jumps` times by `height` on the way. Internal to the tween module.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

class JumpTween final : public TweenCore {
public:
    JumpTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
              float height, int jumps);

protected:
    void Startup() override;
    float ChangeMagnitude() const override { return (_end - _start).Length(); }
    void Render(double from, double to, bool innerCallbacks) override;

private:
    std::function<Vec3()> _getter;
    std::function<void(Vec3)> _setter;
    Vec3 _end;
    Vec3 _start{};
    float _height;
    int _jumps;
};

}  // namespace engine::tween
