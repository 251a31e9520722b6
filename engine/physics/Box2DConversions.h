#pragma once
// Conversions between the engine's types and Box2D's (private to the physics module).
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Collider;

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

inline b2BodyType ToB2(Rigidbody::BodyType type) {
    switch (type) {
        case Rigidbody::BodyType::Kinematic:
            return b2_kinematicBody;
        case Rigidbody::BodyType::Static:
            return b2_staticBody;
        case Rigidbody::BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

/// The rigid frame of a body as an affine map from body space to world space.
inline Affine2 FrameOf(const b2Transform& xf) {
    Affine2 m;
    m.a = xf.q.c;
    m.b = xf.q.s;
    m.c = -xf.q.s;
    m.d = xf.q.c;
    m.tx = xf.p.x;
    m.ty = xf.p.y;
    return m;
}

/// The collider a fixture stands for. (Box2D hands out user data only through non-const
/// accessors.)
inline Collider* ColliderOf(const b2Fixture& f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture&>(f).GetUserData().pointer);
}

/// The rigid body a body stands for; null for the static body of a lone collider.
inline Rigidbody* RigidbodyOf(const b2Body& b) {
    return reinterpret_cast<Rigidbody*>(const_cast<b2Body&>(b).GetUserData().pointer);
}

/// Box2D's broad-phase query as a list: fills `out` (cleared first) with every fixture whose
/// fat box overlaps `box`, in the order the broad phase finds them.
inline void GatherFixtures(const b2World& world, const b2AABB& box, std::vector<b2Fixture*>& out) {
    class Gatherer : public b2QueryCallback {
    public:
        explicit Gatherer(std::vector<b2Fixture*>& list) : _list(&list) {}
        bool ReportFixture(b2Fixture* fixture) override {
            _list->push_back(fixture);
            return true;
        }

    private:
        std::vector<b2Fixture*>* _list;
    };
    out.clear();
    Gatherer gatherer(out);
    world.QueryAABB(&gatherer, box);
}

}  // namespace engine
