#pragma once
// A shake of a set of angles (or any 3D value) around where it starts: it swings through
// random points on alternating sides and comes back to the start at the end. Internal to
// the tween module.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

class ShakeTween final : public TweenCore {
public:
    /// `vibrato` swings a second (at least two in all); `randomness` (0 to 180 degrees) bends
    /// the direction of each swing from straight back across; with `fadeOut` the swings shrink
    /// to nothing by the end. The z axis, the one a 2D rotation turns about, alternates sides
    /// with a strength cut by up to half at full randomness. Draws its points from `random` now.
    ShakeTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float seconds,
               Vec3 strength, int vibrato, float randomness, bool fadeOut, Random& random);

protected:
    void Startup() override { _start = _getter(); }
    void Render(double from, double to, bool innerCallbacks) override;

private:
    std::function<Vec3()> _getter;
    std::function<void(Vec3)> _setter;
    std::vector<Vec3> _points;  // offsets from the start, first and last zero
    Vec3 _start{};
};

}  // namespace engine::tween
