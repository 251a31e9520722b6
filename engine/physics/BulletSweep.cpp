/*
 * Finds what bullet bodies passed through during a step and queues a begin and an end for each
 * crossing. MarkStarts has to run before the step and Sweep after it, because each fixture is cast
 * from the marked pose to the body's present position. A broad-phase query gathers candidates,
 * cheaper tests drop those that cannot count or that Box2D reports itself, and a shape cast
 * decides the rest.
 */
#include "engine/physics/BulletSweep.h"

#include <algorithm>
#include <functional>

#include <box2d/b2_distance.h>

#include "engine/physics/Box2DConversions.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

bool FiltersAllow(const b2Fixture& a, const b2Fixture& b) {
    const b2Filter& fa = a.GetFilterData();
    const b2Filter& fb = b.GetFilterData();
    // Both sides must accept: each mask has to contain the other's category.
    return (fa.maskBits & fb.categoryBits) != 0 && (fb.maskBits & fa.categoryBits) != 0;
}

bool TouchingNow(b2Body& body, const b2Fixture& f, const b2Fixture& g) {
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        bool pair = (c->GetFixtureA() == &f && c->GetFixtureB() == &g) ||
                    (c->GetFixtureA() == &g && c->GetFixtureB() == &f);
        // Box2D keeps a contact as soon as the fat boxes overlap, so finding the pair is not
        // enough; it must also be touching.
        if (pair && c->IsTouching())
            return true;
    }
    return false;
}

}  // namespace

BulletSweep::BulletSweep() {
    _found.reserve(64);
}

void BulletSweep::Add(Rigidbody& rb, b2Body& body) {
    _bullets.push_back({&rb, &body});
}

void BulletSweep::Remove(const Rigidbody& rb) {
    std::erase_if(_bullets, [&](const Bullet& b) { return b.rigidbody == &rb; });
}

void BulletSweep::MarkStarts() {
    for (Bullet& b : _bullets) {
        b.fromPosition = b.body->GetTransform().p;
        b.fromAngle = b.body->GetAngle();
    }
}

void BulletSweep::Sweep(const b2World& world, ContactQueue& contacts) {
    for (const Bullet& b : _bullets) SweepOne(world, b, contacts);
}

void BulletSweep::SweepOne(const b2World& world, const Bullet& bullet, ContactQueue& contacts) {
    b2Body& body = *bullet.body;
    if (body.GetType() == b2_staticBody)
        return;
    b2Transform from;
    from.Set(bullet.fromPosition, bullet.fromAngle);
    const b2Transform& to = body.GetTransform();
    b2Vec2 travel = to.p - from.p;
    // Without travel there is no path to cast along, so a bullet that only turned is skipped.
    if (travel.LengthSquared() <= b2_epsilon * b2_epsilon)
        return;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        b2AABB swept, end;
        f->GetShape()->ComputeAABB(&swept, from, 0);
        f->GetShape()->ComputeAABB(&end, to, 0);
        // The union spans the whole path: a circle of radius 0.5 going from x = 0 to x = 10 is
        // looked up from -0.5 to 10.5.
        swept.Combine(end);
        GatherFixtures(world, swept, _found);
        for (b2Fixture* g : _found) {
            b2Body& other = *g->GetBody();
            if (&other == &body || !FiltersAllow(*f, *g))
                continue;
            // Box2D's own rule: one side of a contact must be dynamic.
            if (body.GetType() != b2_dynamicBody && other.GetType() != b2_dynamicBody)
                continue;
            // Two bullets crossing are reported once, by the one at the lower address.
            Rigidbody* otherRb = RigidbodyOf(other);
            if (otherRb && otherRb->isBullet() && other.GetType() != b2_staticBody &&
                std::less<const Rigidbody*>{}(otherRb, bullet.rigidbody))
                continue;
            // Touching at either end is Box2D's to report (this step or the next).
            if (TouchingNow(body, *f, *g))
                continue;
            if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, to, other.GetTransform()))
                continue;
            b2ShapeCastInput in;
            in.proxyA.Set(g->GetShape(), 0);
            in.proxyB.Set(f->GetShape(), 0);
            in.transformA = other.GetTransform();
            // The bullet's shape keeps its starting angle throughout the cast; only the travel is
            // swept.
            in.transformB = from;
            in.translationB = travel;
            b2ShapeCastOutput out;
            // Lambda is the share of the travel covered at the hit: 0.25 of a travel of 8 is 2
            // units from the start.
            if (!b2ShapeCast(&out, &in) || out.lambda > 1.0f)
                continue;
            bool trigger = f->IsSensor() || g->IsSensor();
            // Both events go out together, begin first, since the bullet is already clear of the
            // other fixture when the step ends.
            contacts.Queue(*f, *g,
                           trigger ? ContactKind::TriggerBegin : ContactKind::CollisionBegin);
            contacts.Queue(*f, *g, trigger ? ContactKind::TriggerEnd : ContactKind::CollisionEnd);
        }
    }
}

}  // namespace engine
