/*
 * Tracks one flight of a pooled bullet, from SetVelocity to the moment it is used up. Contacts, an
 * enemy's question and the flight clock all end in UseUp, which tells the subscriber to take the
 * bullet back.
 */
#include "VornFramework/Managers/Gameplay/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace VornFramework::Managers::Gameplay {

void Bullet::Fields(engine::content::FieldVisitor& v) {
    v.Field("_rigidbody2D", _rigidbody2D);
}

void Bullet::OnCreate() {
    engine::PhysicsWorld* world = engine::PhysicsWorld::Of(runtime());
    // Without a physics world the layer number stays -1.
    _enemyLayer = world ? world->NameToLayer("Enemy") : -1;
    _bulletUsed = false;
    (void)_damage;
}

void Bullet::SetVelocity(engine::Vec3 velocity) {
    _bulletUsed = false;
    _flown = 0;
    if (_rigidbody2D)
        _rigidbody2D->SetVelocity({velocity.x, velocity.y});
}

void Bullet::SetRotation(float rotation) {
    if (_rigidbody2D)
        _rigidbody2D->SetRotation(rotation);
}

// Leaves _bulletUsed as it is: until the next SetVelocity, a late CanHitEnemy still gets false,
// and with the subscribers gone UseUp has nobody to call.
void Bullet::ResetBullet() {
    OnDestroyBullet.Clear();
    if (_rigidbody2D) {
        _rigidbody2D->SetVelocity({0, 0});
        _rigidbody2D->SetRotation(0);
    }
}

void Bullet::UseUp() {
    if (OnDestroyBullet.HasSubscribers())
        OnDestroyBullet.Invoke(*this);
}

bool Bullet::CanHitEnemy() {
    if (_bulletUsed) {
        UseUp();
        return false;
    }
    _bulletUsed = true;
    UseUp();
    return true;
}

void Bullet::HitSomething(engine::Collider& other) {
    // Enemies decide for themselves: their hit areas ask CanHitEnemy.
    if (other.layer() == _enemyLayer)
        return;
    _bulletUsed = true;
    UseUp();
}

void Bullet::OnCollisionBegin(engine::Collider& other) {
    HitSomething(other);
}
void Bullet::OnTriggerBegin(engine::Collider& other) {
    HitSomething(other);
}

void Bullet::OnPhysicsStep() {
    if (_lifetime <= 0)
        return;
    // Counts physics steps, not frames: with a lifetime of 2 s and steps of 0.02 s the bullet is
    // used up after about 100 steps.
    _flown += runtime().time().fixedDeltaTime;
    // A bullet that met nothing would fly on for ever.
    if (_flown >= _lifetime) {
        _flown = 0;
        _bulletUsed = true;
        UseUp();
    }
}

}  // namespace VornFramework::Managers::Gameplay
