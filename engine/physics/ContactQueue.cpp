/*
 * Turns Box2D's begin and end callbacks into a list of events and later tells the components on
 * both sides. The callbacks only append; Deliver walks the list in order and passes each event to
 * the two colliders' objects and to the objects of their rigid bodies. Events hold bare pointers,
 * so a collider or body must go through Forget before its memory is released. Forget blanks
 * pointers instead of erasing events, which keeps the index of a running Deliver right.
 */
#include "engine/physics/ContactQueue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Box2DConversions.h"
#include "engine/physics/Collider.h"

namespace engine {

ContactQueue::ContactQueue() {
    _events.reserve(256);
}

void ContactQueue::BeginContact(b2Contact* contact) {
    QueueFromBox2D(*contact, true);
}

void ContactQueue::EndContact(b2Contact* contact) {
    QueueFromBox2D(*contact, false);
}

void ContactQueue::QueueFromBox2D(b2Contact& contact, bool begin) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    // One sensor is enough: a solid collider meeting a trigger gives trigger events to both sides,
    // never a collision.
    bool trigger = a.IsSensor() || b.IsSensor();
    ContactKind kind = trigger ? (begin ? ContactKind::TriggerBegin : ContactKind::TriggerEnd)
                               : (begin ? ContactKind::CollisionBegin : ContactKind::CollisionEnd);
    Queue(a, b, kind);
}

void ContactQueue::Queue(b2Fixture& a, b2Fixture& b, ContactKind kind) {
    // The result is used without a null test, so each fixture that can make contacts must carry
    // its collider.
    Collider* ca = ColliderOf(a);
    Collider* cb = ColliderOf(b);
    _events.push_back({ca, cb, ca->attachedRigidbody(), cb->attachedRigidbody(), kind});
}

void ContactQueue::Forget(const Collider& c) {
    for (Event& e : _events) {
        if (e.a == &c)
            e.a = nullptr;
        if (e.b == &c)
            e.b = nullptr;
    }
}

void ContactQueue::Forget(const Rigidbody& rb) {
    for (Event& e : _events) {
        if (e.bodyA == &rb)
            e.bodyA = nullptr;
        if (e.bodyB == &rb)
            e.bodyB = nullptr;
    }
}

void ContactQueue::Deliver() {
    // Inside a hook this returns at once; the outer loop reads the size again each round and
    // reaches whatever was added.
    if (_delivering || _events.empty())
        return;
    _delivering = true;
    // Hooks may queue more (a collider disabled inside one): they go out in this same loop.
    for (size_t i = 0; i < _events.size(); ++i) {
        // A copy, because a hook that queues an event can make the vector reallocate and leave a
        // reference dangling.
        Event e = _events[i];
        if (!e.a || !e.b)
            continue;
        DeliverSide(*e.a, e.bodyA, *e.b, e.kind);
        // The first side's hooks may have destroyed a collider for good.
        e = _events[i];
        if (!e.a || !e.b)
            continue;
        DeliverSide(*e.b, e.bodyB, *e.a, e.kind);
    }
    _events.clear();
    _delivering = false;
}

void ContactQueue::DeliverSide(Collider& self, Rigidbody* body, Collider& other, ContactKind kind) {
    GameObject& object = self.gameObject();
    DeliverTo(object, other, kind);
    // A collider on a child object also reports to its body's object; when both are one object it
    // is told once.
    if (body && &body->gameObject() != &object)
        DeliverTo(body->gameObject(), other, kind);
}

void ContactQueue::DeliverTo(GameObject& object, Collider& other, ContactKind kind) {
    if (!object.scene().isLoaded())
        return;
    const auto& components = object.components();
    // By index: a hook may add components to the object.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        // Asked just before each call, so a component that an earlier hook of this event disabled
        // is passed over.
        if (!c.IsActiveAndEnabled())
            continue;
        switch (kind) {
            case ContactKind::TriggerBegin:
                ComponentAccess::TriggerBegin(c, other);
                break;
            case ContactKind::TriggerEnd:
                ComponentAccess::TriggerEnd(c, other);
                break;
            case ContactKind::CollisionBegin:
                ComponentAccess::CollisionBegin(c, other);
                break;
            case ContactKind::CollisionEnd:
                ComponentAccess::CollisionEnd(c, other);
                break;
        }
    }
}

}  // namespace engine
