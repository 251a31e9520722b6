#pragma once
// What a virtual camera asks of the real one: where the view is centred, how much of the
// world it shows and how it is rolled.
#include "engine/core/Math.h"

namespace engine::anim {

struct CameraShot {
    /// The centre of the view in world units, noise included.
    Vec2 position{};
    /// Half the height of the view in world units.
    float orthographicSize = 5;
    /// Degrees about z.
    float roll = 0;

    /// The shot a share `t` of the way from `a` to `b` (0 gives `a`, 1 gives `b`).
    static CameraShot Between(const CameraShot& a, const CameraShot& b, float t) {
        return {{Lerp(a.position.x, b.position.x, t), Lerp(a.position.y, b.position.y, t)},
                Lerp(a.orthographicSize, b.orthographicSize, t),
                Lerp(a.roll, b.roll, t)};
    }
};

}  // namespace engine::anim
