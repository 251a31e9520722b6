#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

JumpTween::JumpTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
                     float height, int jumps)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _end(end),
      _height(height),
      _jumps(std::max(jumps, 1)) {}

void JumpTween::Startup() {
    _start = _getter();
    if (relative)
        _end = _start + _end;
}

void JumpTween::Render(double, double to, bool) {
    float share = EasedShare(to);
    Vec3 p = Vec3::Lerp(_start, _end, share);
    // Each jump is a parabola over its share of the way: 0 at both feet, `height` at the top.
    float u = share * static_cast<float>(_jumps);
    u -= std::floor(u);
    if (share >= 1)
        u = 0;
    p.y += _height * 4 * u * (1 - u);
    _setter(p);
}

}  // namespace engine::tween
