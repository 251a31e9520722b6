#pragma once
// The bodies flagged as bullets and their sweep (private to the physics module). Continuous
// collision is off in the world; instead, after each step, every bullet's fixtures are swept
// from where the step began to where it ended, and whatever they passed through without
// Box2D seeing a touch gets a begin and an end, queued in that step.
#include <vector>

#include <box2d/box2d.h>

namespace engine {

class ContactQueue;
class Rigidbody;

class BulletSweep {
public:
    BulletSweep();

    /// Sweeps `body`, the Box2D body of `rb`, from the next step on. Bullets are swept in
    /// the order they were added.
    void Add(Rigidbody& rb, b2Body& body);
    /// Stops sweeping a rigid body (nothing happens when it is not a bullet).
    void Remove(const Rigidbody& rb);

    /// Called just before Box2D steps: notes where every bullet starts.
    void MarkStarts();
    /// Called just after Box2D steps, with its world still locked to changes: queues the
    /// crossings of the step.
    void Sweep(const b2World& world, ContactQueue& contacts);

private:
    struct Bullet {
        Rigidbody* rigidbody;
        b2Body* body;
        b2Vec2 fromPosition{};  // where the step began
        float fromAngle = 0;
    };

    void SweepOne(const b2World& world, const Bullet& bullet, ContactQueue& contacts);

    std::vector<Bullet> _bullets;
    std::vector<b2Fixture*> _found;  // broad-phase candidates of one fixture's sweep
};

}  // namespace engine
