#pragma once
// A bullet on its way: a pooled clone with a rigid body and a collider. It is used up on its
// first contact with anything that is not an enemy, or by the first enemy that asks whether it
// may still hit (enemies deal their own damage), or when its flight time runs out; the bullet
// manager then takes it back to the pool.
//
// Its body is meant to be flagged `bullet`, so the physics world sweeps it along each step's
// path and it meets thin colliders and triggers it would otherwise jump over.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
}

namespace VornFramework::Managers::Gameplay {

class Bullet : public engine::Component {
public:
    /// Raised when the bullet is used up; the manager subscribes when it hands the bullet out.
    engine::Event<Bullet&> OnDestroyBullet;
    /// Editor: the bullet's body.
    engine::Rigidbody* _rigidbody2D = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Sends the bullet off: it is usable again and flies at `velocity` (x and y).
    void SetVelocity(engine::Vec3 velocity);
    /// Turns the body, degrees.
    void SetRotation(float rotation);
    /// Seconds of flight after which a bullet that met nothing is used up (0: no limit).
    void SetLifetime(float seconds) { _lifetime = seconds; }
    /// Drops every subscriber and brings the body to rest, unturned.
    void ResetBullet();
    /// The single-use test: true for the first ask, false for any later one. Either way the
    /// bullet is used up.
    bool CanHitEnemy();

    bool bulletUsed() const { return _bulletUsed; }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnCollisionBegin(engine::Collider& other) override;
    void OnTriggerBegin(engine::Collider& other) override;

private:
    void UseUp();
    void HitSomething(engine::Collider& other);

    int _enemyLayer = -1;
    int _damage = 0;
    bool _bulletUsed = false;
    float _lifetime = 0;
    float _flown = 0;
};

}  // namespace VornFramework::Managers::Gameplay
