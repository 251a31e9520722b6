#pragma once
// A collider's shape in the space of the body it is fixed to (private to the physics module).
#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

struct ColliderShape {
    b2CircleShape circle;
    b2PolygonShape polygon;
    bool isCircle = false;

    /// A circle of `radius` around `center` (object space), mapped by `toBody`.
    void SetCircle(const Affine2& toBody, Vec2 center, float radius);
    /// A `size` rectangle around `center` (object space), mapped by `toBody`; a rectangle
    /// too thin for Box2D is widened to its smallest allowed width.
    void SetBox(const Affine2& toBody, Vec2 center, Vec2 size);

    const b2Shape& shape() const {
        return isCircle ? static_cast<const b2Shape&>(circle)
                        : static_cast<const b2Shape&>(polygon);
    }
    /// Overwrites a fixture's shape of the same kind.
    void CopyInto(b2Shape& target) const;
};

/// Whether a fixture's shape, where its body stands now, overlaps or touches a circle.
bool ShapeTouchesCircle(const b2Fixture& fixture, b2Vec2 center, float radius);

}  // namespace engine
