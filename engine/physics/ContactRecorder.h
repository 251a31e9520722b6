#pragma once
// Box2D's contact callbacks for one world (private to the physics module). They only queue:
// nothing is made, destroyed or delivered while Box2D is inside its step.
#include <box2d/box2d.h>

namespace engine {

class PhysicsWorld;

class ContactRecorder : public b2ContactListener {
public:
    explicit ContactRecorder(PhysicsWorld& world) : _world(&world) {}

    /// Called by Box2D when two fixtures start touching, inside its step or outside it.
    void BeginContact(b2Contact* contact) override;
    /// Called by Box2D when two fixtures stop touching, or their touching contact is
    /// destroyed (a fixture or body removed, a body type changed).
    void EndContact(b2Contact* contact) override;

private:
    PhysicsWorld* _world;
};

}  // namespace engine
