#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How far outside a shape a circle may lie and still count as touching it: float rounding
// of exact contact, far below anything a player could see.
constexpr float kTouchSlack = 1e-4f;

b2Vec2 Map(const Affine2& m, Vec2 p) {
    return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
}

}  // namespace

void ColliderShape::SetCircle(const Affine2& toBody, Vec2 center, float radius) {
    isCircle = true;
    float scale = std::max(std::hypot(toBody.a, toBody.b), std::hypot(toBody.c, toBody.d));
    circle.m_p = Map(toBody, center);
    circle.m_radius = std::fabs(radius) * scale;
}

void ColliderShape::SetBox(const Affine2& toBody, Vec2 center, Vec2 size) {
    isCircle = false;
    b2Vec2 c = Map(toBody, center);
    // Half edges after the map; Box2D needs a hull with some area, so clamp both.
    b2Vec2 ex{toBody.a * std::fabs(size.x) * 0.5f, toBody.b * std::fabs(size.x) * 0.5f};
    b2Vec2 ey{toBody.c * std::fabs(size.y) * 0.5f, toBody.d * std::fabs(size.y) * 0.5f};
    const float least = b2_linearSlop;
    if (ex.Length() < least)
        ex = ex.Length() > 0 ? (least / ex.Length()) * ex : b2Vec2{least, 0};
    if (ey.Length() < least)
        ey = ey.Length() > 0 ? (least / ey.Length()) * ey : b2Vec2{-ex.y, ex.x};
    if (std::fabs(b2Cross(ex, ey)) < least * least) {
        // Squashed flat by a skewing parent: keep the long side and give it a thin width.
        b2Vec2 n{-ex.y, ex.x};
        n.Normalize();
        ey = least * n;
    }
    b2Vec2 corners[4] = {c - ex - ey, c + ex - ey, c + ex + ey, c - ex + ey};
    polygon.Set(corners, 4);
}

void ColliderShape::CopyInto(b2Shape& target) const {
    if (isCircle)
        static_cast<b2CircleShape&>(target) = circle;
    else
        static_cast<b2PolygonShape&>(target) = polygon;
}

bool ShapeTouchesCircle(const b2Fixture& fixture, b2Vec2 center, float radius) {
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    const b2Shape* shape = fixture.GetShape();
    float reach = radius + kTouchSlack;
    if (shape->GetType() == b2Shape::e_circle) {
        auto* circle = static_cast<const b2CircleShape*>(shape);
        b2Vec2 d = center - b2Mul(xf, circle->m_p);
        float r = reach + circle->m_radius;
        return b2Dot(d, d) <= r * r;
    }
    if (shape->GetType() != b2Shape::e_polygon)
        return false;
    auto* polygon = static_cast<const b2PolygonShape*>(shape);
    // In the polygon's own space: inside when behind every edge, else the nearest edge
    // decides. The polygon's skin radius is left out: queries see the exact shape.
    b2Vec2 p = b2MulT(xf, center);
    bool inside = true;
    float best = b2_maxFloat;
    for (int i = 0; i < polygon->m_count; ++i) {
        b2Vec2 v0 = polygon->m_vertices[i];
        b2Vec2 v1 = polygon->m_vertices[(i + 1) % polygon->m_count];
        if (b2Dot(polygon->m_normals[i], p - v0) > 0)
            inside = false;
        b2Vec2 e = v1 - v0;
        float t = std::clamp(b2Dot(p - v0, e) / std::max(b2Dot(e, e), b2_epsilon), 0.0f, 1.0f);
        b2Vec2 q = v0 + t * e;
        best = std::min(best, b2DistanceSquared(p, q));
    }
    return inside || best <= reach * reach;
}

}  // namespace engine
