#pragma once
// The contacts of one world, queued as Box2D reports them and delivered to the components
// afterwards (private to the physics module). Box2D's callbacks only queue: nothing is made,
// destroyed or delivered while Box2D is inside its step.
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

enum class ContactKind : std::uint8_t { TriggerBegin, TriggerEnd, CollisionBegin, CollisionEnd };

class ContactQueue : public b2ContactListener {
public:
    ContactQueue();

    /// Called by Box2D when two fixtures start touching, inside its step or outside it.
    void BeginContact(b2Contact* contact) override;
    /// Called by Box2D when two fixtures stop touching, or their touching contact is
    /// destroyed (a fixture or body removed, a body type changed).
    void EndContact(b2Contact* contact) override;

    /// Queues a contact of two fixtures, naming the rigid bodies their colliders are fixed to
    /// now: they are the ones told, even when the colliders move to others before delivery.
    void Queue(b2Fixture& a, b2Fixture& b, ContactKind kind);

    /// Drops the queued contacts of a collider that is going away.
    void Forget(const Collider& c);
    /// Takes a rigid body that is going away out of the queued contacts: its object is told
    /// nothing more of them, its colliders' objects still are.
    void Forget(const Rigidbody& rb);

    /// Delivers the queued contacts in order and empties the queue. Contacts that the hooks
    /// queue go out in the same pass; a call from inside a hook does nothing.
    void Deliver();

private:
    struct Event {
        Collider* a;
        Collider* b;
        Rigidbody* bodyA;  // the bodies the colliders were fixed to when the contact changed
        Rigidbody* bodyB;
        ContactKind kind;
    };

    void QueueFromBox2D(b2Contact& contact, bool begin);
    static void DeliverSide(Collider& self, Rigidbody* body, Collider& other, ContactKind kind);
    static void DeliverTo(GameObject& object, Collider& other, ContactKind kind);

    std::vector<Event> _events;
    bool _delivering = false;
};

}  // namespace engine
