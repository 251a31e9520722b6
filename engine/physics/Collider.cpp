#include "engine/physics/Collider.h"

#include <algorithm>
#include <bit>

#include <box2d/b2_fixture.h>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    // Normally gone from the world at OnDestroy; a collider freed without its hooks leaves
    // no dangling fixture behind either, and tells nobody (it is half gone already).
    if (_world)
        _world->OnColliderFreed(*this);
}

void Collider::Fields(content::FieldVisitor& v) {
    v.Field("isTrigger", _isTrigger);
    v.Field("offset", _offset);
    v.Field("friction", _friction);
    v.Field("bounciness", _bounciness);
}

void Collider::OnEnable() {
    PhysicsWorld* world = PhysicsWorld::Of(runtime());
    if (!world) {
        log::WarningOnce("Collider on '{0}' has no physics world to join", gameObject().Path());
        return;
    }
    world->OnColliderEnabled(*this);
}

void Collider::OnDisable() {
    if (_world)
        _world->OnColliderDisabled(*this);
}

void Collider::OnDestroy() {
    if (PhysicsWorld* world = PhysicsWorld::Of(runtime()))
        world->OnColliderDestroyed(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (_isTrigger == trigger)
        return;
    _isTrigger = trigger;
    if (_world)
        _world->RebuildCollider(*this);
}

void Collider::SetOffset(Vec2 offset) {
    if (_offset == offset)
        return;
    _offset = offset;
    GeometryChanged();
}

void Collider::SetFriction(float friction) {
    _friction = friction;
    if (_world)
        _world->RefreshSurface(*this);
}

void Collider::SetBounciness(float bounciness) {
    _bounciness = bounciness;
    if (_world)
        _world->RefreshSurface(*this);
}

int Collider::layer() const {
    if (_fixture)
        return std::countr_zero(static_cast<unsigned>(_fixture->GetFilterData().categoryBits));
    // Out of the world, e.g. while the end of its contacts is delivered after a disable.
    const PhysicsWorld* world = PhysicsWorld::Of(runtime());
    if (!world)
        return -1;
    int named = world->NameToLayer(gameObject().layer());
    return named >= 0 ? named : std::max(0, world->NameToLayer(PhysicsLayers::kDefault));
}

void Collider::GeometryChanged() {
    if (_world)
        _world->ReshapeCollider(*this);
}

}  // namespace engine
