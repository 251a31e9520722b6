/*
 * Keeps a box's size, passes changes on through GeometryChanged, and derives world bounds and the
 * physics shape from size, offset and transform.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

void BoxCollider::SetSize(Vec2 size) {
    if (_size == size)
        return;
    _size = size;
    GeometryChanged();
}

Rect BoxCollider::bounds() const {
    Affine2 m = transform().WorldMatrix();
    Vec2 h{std::fabs(_size.x) / 2, std::fabs(_size.y) / 2};
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    // A turned box can have its extremes at any corner, so all four are mapped: a 1 by 1 box
    // turned 45 degrees has bounds about 1.41 wide.
    for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
        Vec2 p = m.Apply(Vec3{offset() + corner, 0}).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void BoxCollider::Fields(content::FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("size", _size);
}

void BoxCollider::BuildShape(const Affine2& toBody, ColliderShape& out) const {
    out.SetBox(toBody, offset(), _size);
}

}  // namespace engine
