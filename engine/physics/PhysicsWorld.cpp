/*
 * Keeps a Box2D world matched to the scene's rigid bodies and colliders. Each body has one slot in
 * _slots that ties it to a transform, its colliders and, unless it is a lone collider's static
 * body, a rigid body. A step pulls transforms into the bodies, runs Box2D and the bullet sweep,
 * pushes the results back and then delivers contacts. Bodies and fixtures may change only between
 * steps, and component hooks run only from FlushContacts. Adding or removing a slot can move
 * others, so hold no slot reference across either; the owners' stored indices are kept current
 * instead.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BodySync.h"
#include "engine/physics/Box2DConversions.h"
#include "engine/physics/BulletSweep.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// --- the world ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : _layers(std::move(settings.layers)),
      _velocityIterations(settings.velocityIterations),
      _positionIterations(settings.positionIterations),
      _contacts(std::make_unique<ContactQueue>()),
      _bullets(std::make_unique<BulletSweep>()),
      _world(std::make_unique<b2World>(ToB2(settings.gravity))) {
    // Box2D keeps this bare pointer, so the queue must stay alive until the listener is taken off.
    _world->SetContactListener(_contacts.get());
    // A crowd of bodies pressing on a wall would re-run the continuous pass every step;
    // bullets are swept by the engine instead.
    _world->SetContinuousPhysics(false);
    _found.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world forget it; nothing is delivered any more.
    _world->SetContactListener(nullptr);
    for (BodySlot& s : _slots) {
        ReleaseColliders(s.colliders);
        if (s.rigidbody) {
            s.rigidbody->_body = nullptr;
            s.rigidbody->_slot = -1;
            s.rigidbody->_world = nullptr;
        }
    }
    // Waiting colliders have no fixture and stand in no slot, so the loop above does not reach
    // them.
    for (Collider* c : _waitingColliders) {
        c->_waiting = false;
        c->_world = nullptr;
    }
}

Vec2 PhysicsWorld::gravity() const {
    return FromB2(_world->GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    _world->SetGravity(ToB2(gravity));
}

int PhysicsWorld::bodyCount() const {
    // Static bodies made for colliders without a rigid body count too.
    return static_cast<int>(_slots.size());
}

int PhysicsWorld::LayerOf(const GameObject& object) {
    int layer = _layers.NameToLayer(object.layer());
    if (layer >= 0)
        return layer;
    // The insert succeeds only the first time, so each unknown name is logged once per world, with
    // the first object met.
    if (_unknownLayers.insert(object.layer()).second)
        log::Warning("Unknown physics layer '{0}' on '{1}'; it collides as Default", object.layer(),
                     object.Path());
    // NameToLayer can give -1; max turns that into 0 so FilterFor never shifts by a negative
    // number.
    return std::max(0, _layers.NameToLayer(PhysicsLayers::kDefault));
}

b2Filter PhysicsWorld::FilterFor(const GameObject& object) {
    int layer = LayerOf(object);
    b2Filter filter;
    // Layer 3 gives category bit 8. Layers stop at 16, so the highest bit still fits the 16-bit
    // field.
    filter.categoryBits = static_cast<uint16>(1u << layer);
    filter.maskBits = static_cast<uint16>(_layers.CollisionMask(layer));
    return filter;
}

void PhysicsWorld::SetObjectLayer(GameObject& object, std::string layer) {
    // The name is stored first because FilterFor reads it back from the object.
    object.SetLayer(std::move(layer));
    b2Filter filter = FilterFor(object);
    for (Collider* c : object.GetComponents<Collider>())
        if (c->_fixture)
            c->_fixture->SetFilterData(filter);
}

// --- the step ----------------------------------------------------------------------------

void PhysicsWorld::OnPhysicsStep(Runtime&, float step) {
    // Colliders whose rigid body never took them must join before the step, or they would miss it.
    AttachWaiting();
    ParentMemo memo;
    for (size_t i = 0; i < _slots.size(); ++i) {
        FetchAhead(_slots, i, false);
        PullTransform(_slots[i], memo);
    }
    // Marked after the pull and before Box2D moves anything, so the sweep starts from this step's
    // starting places.
    _bullets->MarkStarts();

    // Covers the sweep as well as Box2D's step: in both, contacts are only queued and the asserts
    // forbid making or destroying bodies.
    _stepping = true;
    _world->Step(step, _velocityIterations, _positionIterations);
    _bullets->Sweep(*_world, *_contacts);
    _stepping = false;

    // Transforms are written before contacts go out, so hooks see objects where the step left
    // them.
    PushTransforms(_slots);
    FlushContacts();
}

void PhysicsWorld::FlushContacts() {
    if (!_stepping)
        _contacts->Deliver();
}

// --- bodies and slots --------------------------------------------------------------------

b2Body* PhysicsWorld::MakeBody(const b2BodyDef& def) {
    assert(!_stepping && "bodies are made between steps, never inside Box2D's");
    return _world->CreateBody(&def);
}

void PhysicsWorld::UnmakeBody(b2Body* body) {
    assert(!_stepping && "bodies are destroyed between steps, never inside Box2D's");
    _world->DestroyBody(body);
}

namespace {
// A new slot's list from those kept, when it brings none of its own.
template <class T>
void TakeSpare(std::vector<T>& list, std::vector<std::vector<T>>& spare) {
    // Zero capacity means the list owns no memory; taking a spare saves an allocation when bodies
    // come and go often.
    if (list.capacity() == 0 && !spare.empty()) {
        list = std::move(spare.back());
        spare.pop_back();
    }
}
// Keeps the emptied list of a slot that went for the next slot.
template <class T>
void KeepSpare(std::vector<T>&& list, std::vector<std::vector<T>>& spare) {
    if (list.capacity() == 0)
        return;
    list.clear();
    spare.push_back(std::move(list));
}
}  // namespace

int PhysicsWorld::AddSlot(BodySlot slot) {
    // The index is written through ownerIndex into the rigid body or collider itself, so that
    // owner must keep its address while the slot exists.
    int index = static_cast<int>(_slots.size());
    *slot.ownerIndex = index;
    TakeSpare(slot.colliders, _spareColliderLists);
    TakeSpare(slot.links, _spareLinkLists);
    _slots.push_back(std::move(slot));
    return index;
}

void PhysicsWorld::RemoveSlot(int index) {
    // Removal fills the gap with the last slot: of slots 0 to 4, removing 1 moves slot 4 into
    // place 1 and writes 1 into its owner. The order of slots is therefore not stable.
    BodySlot& removed = SlotAt(index);
    *removed.ownerIndex = -1;
    KeepSpare(std::move(removed.colliders), _spareColliderLists);
    KeepSpare(std::move(removed.links), _spareLinkLists);
    // For the last slot the move is skipped; it would move onto itself and overwrite the -1 just
    // given to its owner.
    if (&removed != &_slots.back()) {
        removed = std::move(_slots.back());
        *removed.ownerIndex = index;
    }
    _slots.pop_back();
}

BodySlot& PhysicsWorld::SlotAt(int index) {
    assert(index >= 0 && static_cast<size_t>(index) < _slots.size() && "slot index out of range");
    return _slots[static_cast<size_t>(index)];
}

BodySlot& PhysicsWorld::SlotOf(const Collider& c) {
    // A collider in the world has either a rigid body or a slot of its own. It asks the body for
    // the index because only the body's copy is updated when slots move.
    return SlotAt(c._rigidbody ? c._rigidbody->_slot : c._ownSlot);
}

// Cuts colliders loose without touching Box2D: their fixtures went, or are going, with their
// body.
void PhysicsWorld::ReleaseColliders(const std::vector<Collider*>& colliders) {
    for (Collider* c : colliders) {
        c->_fixture = nullptr;
        c->_rigidbody = nullptr;
        c->_ownSlot = -1;
        c->_world = nullptr;
    }
}

// --- rigid bodies ------------------------------------------------------------------------

void PhysicsWorld::OnRigidbodyEnabled(Rigidbody& rb) {
    if (rb._body)
        return;
    // Written as a negation so that NaN is caught along with zero and negative masses.
    if (!(rb._mass > 0)) {
        log::Warning("Rigidbody on '{0}': mass {1} is not above 0; it weighs 1",
                     rb.gameObject().Path(), rb._mass);
        rb._mass = 1;
    }
    BodySlot s;
    s.transform = &rb.transform();
    s.rigidbody = &rb;
    s.ownerIndex = &rb._slot;
    s.moving = rb._bodyType != Rigidbody::BodyType::Static;
    ParentMemo memo;
    // Fills in the position and angle that the body definition takes below.
    CaptureTransform(s, memo);

    b2BodyDef def;
    def.type = ToB2(rb._bodyType);
    def.position = ToB2(s.position);
    def.angle = s.angle;
    if (s.moving) {
        def.linearVelocity = ToB2(rb._velocity);
        // Degrees per second here, radians in Box2D: 90 becomes about 1.57.
        def.angularVelocity = rb._angularVelocity * kDegToRad;
    }
    def.linearDamping = rb._linearDrag;
    def.angularDamping = rb._angularDrag;
    def.gravityScale = rb._gravityScale;
    def.fixedRotation = rb._fixedRotation;
    def.bullet = rb._bullet;
    def.allowSleep = rb._allowSleep;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    s.body = MakeBody(def);

    rb._body = s.body;
    rb._world = this;
    // The slot is moved away here, so the lines below reach the body through rb.
    AddSlot(std::move(s));
    if (rb._bullet)
        _bullets->Add(rb, *rb._body);
    // Takes over enabled colliders that wait for this body or sit on another one. Mass comes after
    // them because it is scaled from their shapes, and delivery comes last because hooks may
    // change anything set up here.
    AdoptColliders(rb);
    ApplyMass(rb);
    FlushContacts();
}

void PhysicsWorld::OnRigidbodyDisabled(Rigidbody& rb) {
    if (!rb._body)
        return;
    // Taken out of the slot first, since the list is still needed after the slot is gone.
    std::vector<Collider*> colliders = std::move(SlotAt(rb._slot).colliders);
    _bullets->Remove(rb);
    // Box2D ends the touching contacts here; the events still name this body.
    UnmakeBody(rb._body);
    // Only now may the colliders forget the body: Queue reads their attached rigid body while
    // Box2D ends the contacts.
    ReleaseColliders(colliders);
    RemoveSlot(rb._slot);
    rb._body = nullptr;
    rb._world = nullptr;
    // A body that comes back (a pooled object reused) starts at rest.
    rb._velocity = {};
    rb._angularVelocity = 0;
    // rb has no body any more, so each collider goes to another enabled rigid body above it or
    // gets a static body of its own.
    ReattachColliders(rb, colliders);
    KeepSpare(std::move(colliders), _spareColliderLists);
    FlushContacts();
}

// Only the rigid body went: its colliders stay in the world on whatever holds them now. When
// the object itself went inactive they are being disabled anyway.
void PhysicsWorld::ReattachColliders(Rigidbody& rb, const std::vector<Collider*>& colliders) {
    if (!rb.gameObject().activeInHierarchy())
        return;
    for (Collider* c : colliders)
        if (c->IsActiveAndEnabled())
            AttachCollider(*c, false);
}

void PhysicsWorld::OnRigidbodyDestroyed(Rigidbody& rb) {
    OnRigidbodyDisabled(rb);
    // Inside a hook the flush above does nothing and events stay queued, so the dying body must be
    // taken out of them.
    _contacts->Forget(rb);
}

void PhysicsWorld::OnRigidbodyFreed(Rigidbody& rb) {
    // Delivering nothing: the colliders keep their places but leave the world with the body.
    // The ends Box2D reports as the body goes name them, and a collider cut loose no longer
    // tells the world when it is freed in turn, so those ends are dropped here.
    if (rb._body) {
        BodySlot& s = SlotAt(rb._slot);
        // The reverse of the order used on disabling: the colliders let go first, so the ends
        // queued next do not name rb.
        ReleaseColliders(s.colliders);
        _bullets->Remove(rb);
        UnmakeBody(rb._body);
        // Must run before RemoveSlot, which takes the collider list away.
        for (Collider* c : s.colliders) _contacts->Forget(*c);
        RemoveSlot(rb._slot);
        rb._body = nullptr;
    }
    rb._world = nullptr;
    _contacts->Forget(rb);
}

void PhysicsWorld::ChangeBodyType(Rigidbody& rb) {
    if (!rb._body)
        return;
    SlotAt(rb._slot).moving = rb._bodyType != Rigidbody::BodyType::Static;
    rb._body->SetType(ToB2(rb._bodyType));
    // SetType makes Box2D work the mass out again from density, which would lose the mass asked
    // for.
    ApplyMass(rb);
    FlushContacts();
}

void PhysicsWorld::ApplyMass(Rigidbody& rb) {
    // In Box2D only dynamic bodies have mass.
    if (!rb._body || rb._body->GetType() != b2_dynamicBody)
        return;
    // Box2D spreads mass by density; scale its result to the mass asked for.
    rb._body->ResetMassData();
    b2MassData md;
    rb._body->GetMassData(&md);
    float target = rb._mass > 0 ? rb._mass : 1.0f;
    // If the shapes weigh 2 and the target is 10, the scale is 5 and the inertia grows by 5 as
    // well, keeping its proportion to mass. A body with no weight in its shapes gets scale 0,
    // which avoids dividing by zero.
    float scale = md.mass > 0 ? target / md.mass : 0.0f;
    md.mass = target;
    md.I *= scale;
    rb._body->SetMassData(&md);
}

void PhysicsWorld::SetBulletFlag(Rigidbody& rb) {
    if (!rb._body)
        return;
    rb._body->SetBullet(rb._bullet);
    // Removed before it is added again, so setting the flag twice does not list the body twice.
    _bullets->Remove(rb);
    if (rb._bullet)
        _bullets->Add(rb, *rb._body);
}

void PhysicsWorld::Teleport(Rigidbody& rb, Vec2 position, float degrees) {
    Transform& t = rb.transform();
    // Written even without a body; one made later captures its place from the transform.
    t.SetPosition(position);
    t.SetRotation(degrees);
    if (!rb._body)
        return;
    BodySlot& s = SlotAt(rb._slot);
    ParentMemo memo;
    CaptureTransform(s, memo);
    rb._body->SetTransform(ToB2(s.position), s.angle);
    // Box2D's SetTransform leaves a sleeping body asleep, and it would then not react at its new
    // place.
    rb._body->SetAwake(true);
}

// --- colliders ---------------------------------------------------------------------------

void PhysicsWorld::OnColliderEnabled(Collider& c) {
    AttachCollider(c, true);
}

void PhysicsWorld::OnColliderDisabled(Collider& c) {
    LeaveWorld(c);
    FlushContacts();
}

void PhysicsWorld::OnColliderDestroyed(Collider& c) {
    OnColliderDisabled(c);
    // When called from inside a hook, the end events are still queued at this point and must not
    // reach a dead collider.
    _contacts->Forget(c);
}

void PhysicsWorld::OnColliderFreed(Collider& c) {
    // Delivering nothing: it is half gone already.
    LeaveWorld(c);
    _contacts->Forget(c);
}

void PhysicsWorld::LeaveWorld(Collider& c) {
    StopWaiting(c);
    if (c._fixture)
        RemoveFixture(c);
    c._world = nullptr;
}

void PhysicsWorld::StopWaiting(Collider& c) {
    if (!c._waiting)
        return;
    c._waiting = false;
    std::erase(_waitingColliders, &c);
}

Rigidbody* PhysicsWorld::FindRigidbodyFor(const Collider& c) const {
    // Starts at the collider's own object, so the nearest rigid body wins; disabled ones are
    // passed over and one further up can hold the collider.
    for (const GameObject* o = &c.gameObject(); o; o = o->parent()) {
        for (auto& component : o->components()) {
            auto* rb = dynamic_cast<Rigidbody*>(component.get());
            if (rb && rb->IsActiveAndEnabled())
                return rb;
        }
    }
    return nullptr;
}

void PhysicsWorld::AttachCollider(Collider& c, bool mayWait) {
    if (c._fixture || c._waiting)
        return;
    c._world = this;
    Rigidbody* rb = FindRigidbodyFor(c);
    if (rb && !rb->_body && mayWait) {
        // Its rigid body comes later in the same activation and takes it then.
        c._waiting = true;
        _waitingColliders.push_back(&c);
        return;
    }
    // With mayWait false, a rigid body that has no body yet counts as none, and the collider
    // becomes static.
    if (rb && rb->_body) {
        AddFixture(c, rb->_slot);
    } else {
        BodySlot s;
        s.transform = &c.transform();
        s.ownerIndex = &c._ownSlot;
        ParentMemo memo;
        CaptureTransform(s, memo);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(s.position);
        def.angle = s.angle;
        s.body = MakeBody(def);
        // AddSlot also writes the index into c._ownSlot, which later marks the body as the
        // collider's own.
        AddFixture(c, AddSlot(std::move(s)));
    }
    // After RebuildCollider this sends the end events that RemoveFixture only queued.
    FlushContacts();
}

void PhysicsWorld::AttachWaiting() {
    if (_waitingColliders.empty())
        return;
    auto waiting = std::move(_waitingColliders);
    _waitingColliders.clear();
    for (Collider* c : waiting) {
        // Cleared first, because AttachCollider returns at once for a collider that is still
        // waiting.
        c->_waiting = false;
        if (c->IsActiveAndEnabled())
            AttachCollider(*c, false);
    }
}

void PhysicsWorld::AddFixture(Collider& c, int slotIndex) {
    assert(!_stepping && "fixtures are made between steps, never inside Box2D's");
    BodySlot& s = SlotAt(slotIndex);
    // The body must stand where its transform is before the shape is placed relative to it.
    ParentMemo memo;
    PullTransform(s, memo);
    c._rigidbody = s.rigidbody;
    RecordLinks(c, s);

    ColliderShape shape;
    BuildFixtureShape(c, s, shape);
    b2FixtureDef def;
    // Box2D copies the shape in CreateFixture, so a local one is enough.
    def.shape = &shape.shape();
    def.isSensor = c._isTrigger;
    // Triggers weigh nothing, so a body's mass sits in its solid colliders.
    def.density = c._isTrigger ? 0.0f : 1.0f;
    def.friction = c._friction;
    def.restitution = c._bounciness;
    def.filter = FilterFor(c.gameObject());
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c._fixture = s.body->CreateFixture(&def);
    s.colliders.push_back(&c);
    // Adding a fixture with density makes Box2D recompute the mass, so the wanted mass is set
    // again after each one.
    if (s.rigidbody)
        ApplyMass(*s.rigidbody);
}

void PhysicsWorld::RemoveFixture(Collider& c) {
    BodySlot& s = SlotOf(c);
    std::erase(s.colliders, &c);
    std::erase_if(s.links, [&](const ColliderLink& l) { return l.collider == &c; });
    if (c._ownSlot >= 0) {
        // Destroying the body takes its only fixture along. It goes before the slot, because
        // RemoveSlot may put another body's data where s points.
        UnmakeBody(s.body);
        // This also sets c._ownSlot to -1 through ownerIndex, so it is not reset below.
        RemoveSlot(c._ownSlot);
    } else {
        assert(!_stepping && "fixtures are destroyed between steps, never inside Box2D's");
        s.body->DestroyFixture(c._fixture);
        if (s.rigidbody)
            ApplyMass(*s.rigidbody);
    }
    // Cleared after the fixture is gone, since the end events still read the collider's rigid
    // body. _world stays set, as the collider may be attached again right away; LeaveWorld clears
    // it.
    c._fixture = nullptr;
    c._rigidbody = nullptr;
}

void PhysicsWorld::RebuildCollider(Collider& c) {
    if (!c._fixture)
        return;
    RemoveFixture(c);
    AttachCollider(c, false);
}

void PhysicsWorld::ReshapeCollider(Collider& c) {
    if (!c._fixture)
        return;
    BodySlot& s = SlotOf(c);
    RecordLinks(c, s);
    ColliderShape shape;
    BuildFixtureShape(c, s, shape);
    // Overwriting in place keeps the fixture and its contacts, unlike RebuildCollider. CopyInto
    // casts without a check, which relies on a collider's kind never changing.
    shape.CopyInto(*c._fixture->GetShape());
    RefitBody(s);
}

void PhysicsWorld::RefreshSurface(Collider& c) {
    if (!c._fixture)
        return;
    // Box2D mixes these values into a contact when it is made, so contacts that already exist keep
    // the old ones.
    c._fixture->SetFriction(c._friction);
    c._fixture->SetRestitution(c._bounciness);
}

void PhysicsWorld::AdoptColliders(Rigidbody& rb) {
    // Borrows the scratch list's memory by moving it out; a nested call would find it empty and
    // use its own.
    std::vector<Collider*> found = std::move(_adoptScratch);
    rb.gameObject().GetComponentsInChildren(found);
    for (Collider* c : found) {
        if (!c->_fixture && !c->_waiting)
            continue;  // not enabled yet: it joins by itself
        if (FindRigidbodyFor(*c) != &rb)
            continue;  // a nearer rigid body holds it
        if (c->_rigidbody == &rb)
            continue;
        // A waiting collider has no fixture to remove; any other sits on its own static body or on
        // another rigid body and must leave that first.
        if (c->_waiting)
            StopWaiting(*c);
        else
            RemoveFixture(*c);
        c->_world = this;
        // The slot index is read afresh each round: if rb holds the last slot, 5, and
        // RemoveFixture frees slot 2, rb now sits in 2.
        AddFixture(*c, rb._slot);
    }
    found.clear();
    _adoptScratch = std::move(found);
}

// --- queries -----------------------------------------------------------------------------

int PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::uint32_t mask,
                                std::vector<Collider*>& results) const {
    // Emptied before any early return, so old results never remain.
    results.clear();
    if (!std::isfinite(center.x) || !std::isfinite(center.y))
        return 0;
    if (!(radius >= 0))
        radius = 0;  // also catches NaN
    b2AABB box;
    box.lowerBound = {center.x - radius, center.y - radius};
    box.upperBound = {center.x + radius, center.y + radius};
    // Gathers candidates by the square around the circle; the exact test follows. _found is shared
    // by all queries of this world, so two must not run at the same time, although the method is
    // const.
    GatherFixtures(*_world, box, _found);
    for (b2Fixture* f : _found) {
        // The cheap mask test comes before the geometry; a mask of 0 finds nothing.
        if ((f->GetFilterData().categoryBits & mask) == 0)
            continue;
        if (!ShapeTouchesCircle(*f, ToB2(center), radius))
            continue;
        results.push_back(ColliderOf(*f));
    }
    return static_cast<int>(results.size());
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 center, float radius,
                                                   std::uint32_t mask) const {
    // Allocates a list per call; frequent callers can pass their own to the other overload and
    // reuse its memory.
    std::vector<Collider*> results;
    OverlapCircle(center, radius, mask, results);
    return results;
}

}  // namespace engine
