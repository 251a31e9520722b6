/*
 * Keeps a circle's radius and derives its world bounds and physics shape from radius, offset and
 * transform.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

void CircleCollider::SetRadius(float radius) {
    if (_radius == radius)
        return;
    _radius = radius;
    GeometryChanged();
}

Rect CircleCollider::bounds() const {
    Affine2 m = transform().WorldMatrix();
    Vec2 c = m.Apply(Vec3{offset(), 0}).xy();
    // The two lengths are the scales along the object's x and y axes: radius 0.5 under scale (2,
    // 3) gives 1.5, so bounds 3 wide.
    float r = std::fabs(_radius) * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

void CircleCollider::Fields(content::FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("radius", _radius);
}

void CircleCollider::BuildShape(const Affine2& toBody, ColliderShape& out) const {
    out.SetCircle(toBody, offset(), _radius);
}

}  // namespace engine
