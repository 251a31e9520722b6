#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (_world)
        _world->OnRigidbodyFreed(*this);
}

void Rigidbody::Fields(content::FieldVisitor& v) {
    v.Field("bodyType", _bodyType);
    v.Field("mass", _mass);
    v.Field("linearDrag", _linearDrag);
    v.Field("angularDrag", _angularDrag);
    v.Field("gravityScale", _gravityScale);
    v.Field("fixedRotation", _fixedRotation);
    v.Field("bullet", _bullet);
    v.Field("allowSleep", _allowSleep);
}

void Rigidbody::OnEnable() {
    PhysicsWorld* world = PhysicsWorld::Of(runtime());
    if (!world) {
        log::WarningOnce("Rigidbody on '{0}' has no physics world to join", gameObject().Path());
        return;
    }
    world->OnRigidbodyEnabled(*this);
}

void Rigidbody::OnDisable() {
    if (_world)
        _world->OnRigidbodyDisabled(*this);
}

void Rigidbody::OnDestroy() {
    if (PhysicsWorld* world = PhysicsWorld::Of(runtime()))
        world->OnRigidbodyDestroyed(*this);
}

void Rigidbody::SetBodyType(BodyType type) {
    if (_bodyType == type)
        return;
    _bodyType = type;
    if (type == BodyType::Static) {
        _velocity = {};
        _angularVelocity = 0;
    }
    if (_world)
        _world->ChangeBodyType(*this);
}

Vec2 Rigidbody::velocity() const {
    if (!_body)
        return _velocity;
    b2Vec2 v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    // A static body stays where it is whatever it is told.
    if (_bodyType == BodyType::Static)
        return;
    if (_body)
        _body->SetLinearVelocity({velocity.x, velocity.y});
    else
        _velocity = velocity;
}

float Rigidbody::angularVelocity() const {
    return _body ? _body->GetAngularVelocity() * kRadToDeg : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    if (_bodyType == BodyType::Static)
        return;
    if (_body)
        _body->SetAngularVelocity(degreesPerSecond * kDegToRad);
    else
        _angularVelocity = degreesPerSecond;
}

Vec2 Rigidbody::position() const {
    if (!_body)
        return transform().position().xy();
    b2Vec2 p = _body->GetPosition();
    return {p.x, p.y};
}

void Rigidbody::SetPosition(Vec2 position) {
    if (_world)
        _world->Teleport(*this, position, rotation());
    else
        transform().SetPosition(position);
}

float Rigidbody::rotation() const {
    return _body ? _body->GetAngle() * kRadToDeg : transform().rotation();
}

void Rigidbody::SetRotation(float degrees) {
    if (_world)
        _world->Teleport(*this, position(), degrees);
    else
        transform().SetRotation(degrees);
}

void Rigidbody::SetMass(float mass) {
    if (!(mass > 0)) {
        log::Warning("Rigidbody on '{0}': mass {1} is not above 0; it keeps {2}",
                     gameObject().Path(), mass, _mass);
        return;
    }
    _mass = mass;
    if (_world)
        _world->ApplyMass(*this);
}

void Rigidbody::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body)
        _body->SetGravityScale(scale);
}

void Rigidbody::SetLinearDrag(float drag) {
    _linearDrag = drag;
    if (_body)
        _body->SetLinearDamping(drag);
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (_body)
        _body->SetAngularDamping(drag);
}

void Rigidbody::SetFixedRotation(bool fixed) {
    _fixedRotation = fixed;
    if (!_body)
        return;
    _body->SetFixedRotation(fixed);
    // Box2D recomputes the mass when the flag changes; keep the mass asked for.
    _world->ApplyMass(*this);
}

void Rigidbody::SetBullet(bool bullet) {
    _bullet = bullet;
    if (_world)
        _world->SetBulletFlag(*this);
}

void Rigidbody::AddForce(Vec2 force) {
    if (_body)
        _body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    if (_body)
        _body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

bool Rigidbody::IsAwake() const {
    return _body && _body->IsAwake();
}

void Rigidbody::WakeUp() {
    if (_body)
        _body->SetAwake(true);
}

void Rigidbody::SetAllowSleep(bool allow) {
    _allowSleep = allow;
    if (_body)
        _body->SetSleepingAllowed(allow);
}

}  // namespace engine
