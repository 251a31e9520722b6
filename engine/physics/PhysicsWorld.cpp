#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

b2BodyType ToB2(Rigidbody::BodyType type) {
    switch (type) {
        case Rigidbody::BodyType::Kinematic:
            return b2_kinematicBody;
        case Rigidbody::BodyType::Static:
            return b2_staticBody;
        case Rigidbody::BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// The rigid frame of a body as an affine map from body space to world space.
Affine2 FrameOf(const b2Transform& xf) {
    Affine2 m;
    m.a = xf.q.c;
    m.b = xf.q.s;
    m.c = -xf.q.s;
    m.d = xf.q.c;
    m.tx = xf.p.x;
    m.ty = xf.p.y;
    return m;
}

bool SameLinear(const Affine2& x, const Affine2& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d;
}

bool SamePlacement(const Affine2& x, const Affine2& y) {
    return SameLinear(x, y) && x.tx == y.tx && x.ty == y.ty;
}

// Box2D hands out user data only through non-const accessors.
Collider* ColliderOf(const b2Fixture& f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture&>(f).GetUserData().pointer);
}

Rigidbody* RigidbodyOf(const b2Body& b) {
    return reinterpret_cast<Rigidbody*>(const_cast<b2Body&>(b).GetUserData().pointer);
}

// Gathers the fixtures whose fat boxes overlap a query box.
class FixtureGatherer : public b2QueryCallback {
public:
    explicit FixtureGatherer(std::vector<b2Fixture*>& out) : _out(&out) { _out->clear(); }
    bool ReportFixture(b2Fixture* fixture) override {
        _out->push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>* _out;
};

bool FiltersAllow(const b2Fixture& a, const b2Fixture& b) {
    const b2Filter& fa = a.GetFilterData();
    const b2Filter& fb = b.GetFilterData();
    return (fa.maskBits & fb.categoryBits) != 0 && (fb.maskBits & fa.categoryBits) != 0;
}

// The parent's transform without a call: the per-step checks ask for it once per body.
const Transform* ParentOf(const Transform& t) {
    const GameObject* p = t.gameObject().parent();
    return p ? &p->transform() : nullptr;
}

bool TouchingNow(b2Body& body, const b2Fixture& f, const b2Fixture& g) {
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        bool pair = (c->GetFixtureA() == &f && c->GetFixtureB() == &g) ||
                    (c->GetFixtureA() == &g && c->GetFixtureB() == &f);
        if (pair && c->IsTouching())
            return true;
    }
    return false;
}

}  // namespace

// --- contact recorder --------------------------------------------------------------------

void ContactRecorder::BeginContact(b2Contact* contact) {
    _world->QueueContact(*contact, true);
}

void ContactRecorder::EndContact(b2Contact* contact) {
    _world->QueueContact(*contact, false);
}

// --- parent memo -------------------------------------------------------------------------

void PhysicsWorld::ParentMemo::For(const Transform& p) {
    if (&p == parent)
        return;
    parent = &p;
    world = p.WorldMatrix();
    rotation = p.rotation();
    hasInverse = false;
}

const Affine2& PhysicsWorld::ParentMemo::Inverse() {
    if (!hasInverse) {
        inverse = world.Inverse();
        hasInverse = true;
    }
    return inverse;
}

// --- the world ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : _layers(std::move(settings.layers)),
      _velocityIterations(settings.velocityIterations),
      _positionIterations(settings.positionIterations),
      _recorder(std::make_unique<ContactRecorder>(*this)),
      _world(std::make_unique<b2World>(ToB2(settings.gravity))) {
    _world->SetContactListener(_recorder.get());
    // Zombies pressing on a wall would re-run the continuous pass every step; bullets are
    // swept by the engine instead.
    _world->SetContinuousPhysics(false);
    _events.reserve(256);
    _found.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world forget it; nothing is delivered any more.
    _world->SetContactListener(nullptr);
    for (Slot& s : _slots) {
        for (Collider* c : s.colliders) {
            c->_fixture = nullptr;
            c->_rigidbody = nullptr;
            c->_ownSlot = -1;
            c->_world = nullptr;
        }
        if (s.rigidbody) {
            s.rigidbody->_body = nullptr;
            s.rigidbody->_slot = -1;
            s.rigidbody->_world = nullptr;
        }
    }
    for (Collider* c : _waitingColliders) {
        c->_waiting = false;
        c->_world = nullptr;
    }
}

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = _world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    _world->SetGravity(ToB2(gravity));
}

int PhysicsWorld::LayerOf(const GameObject& object) {
    int layer = _layers.NameToLayer(object.layer());
    if (layer >= 0)
        return layer;
    if (_unknownLayers.insert(object.layer()).second)
        log::Warning("Unknown physics layer '{0}' on '{1}'; it collides as Default", object.layer(),
                     object.Path());
    return std::max(0, _layers.NameToLayer(PhysicsLayers::kDefault));
}

// --- the step ----------------------------------------------------------------------------

void PhysicsWorld::OnPhysicsStep(Runtime&, float step) {
    AttachWaiting();
    ParentMemo memo;
    for (Slot& s : _slots) PullTransform(s, memo);
    for (Rigidbody* rb : _bullets) {
        const b2Transform& xf = rb->_body->GetTransform();
        rb->_sweepFrom = {xf.p.x, xf.p.y};
        rb->_sweepFromAngle = rb->_body->GetAngle();
    }

    _stepping = true;
    _world->Step(step, _velocityIterations, _positionIterations);
    SweepBullets();
    _stepping = false;

    PushTransforms();
    FlushContacts();
}

void PhysicsWorld::CaptureTransform(Slot& s, ParentMemo& memo) {
    Transform& t = *s.transform;
    Vec3 lp = t.localPosition();
    const Transform* parent = t.parent();
    s.localPosition = {lp.x, lp.y};
    s.localRotation = t.localRotation();
    s.localScale = t.localScale();
    s.parent = parent;
    Vec2 world = s.localPosition;
    float degrees = s.localRotation;
    if (parent) {
        memo.For(*parent);
        s.parentWorld = memo.world;
        world = memo.world.Apply(Vec3{lp.x, lp.y, 0}).xy();
        degrees += memo.rotation;
    }
    s.position = world;
    s.angle = degrees * kDegToRad;
}

void PhysicsWorld::PullTransform(Slot& s, ParentMemo& memo) {
    Transform& t = *s.transform;
    Vec3 lp = t.localPosition();
    const Transform* parent = ParentOf(t);
    bool moved = lp.x != s.localPosition.x || lp.y != s.localPosition.y ||
                 t.localRotation() != s.localRotation || parent != s.parent;
    bool reshape = t.localScale() != s.localScale;
    if (parent) {
        memo.For(*parent);
        if (!SamePlacement(memo.world, s.parentWorld)) {
            moved = true;
            reshape = reshape || !SameLinear(memo.world, s.parentWorld);
        }
    }
    if (moved) {
        CaptureTransform(s, memo);
        s.body->SetTransform(ToB2(s.position), s.angle);
        s.body->SetAwake(true);
    }
    Collider* reparented = nullptr;
    if (!reshape && !s.links.empty() && LinksChanged(s, reparented)) {
        if (reparented) {
            // The collider was put under another parent: it finds its body again next step.
            RemoveFixture(*reparented);
            reparented->_waiting = true;
            _waitingColliders.push_back(reparented);
            return;
        }
        reshape = true;
    }
    if (reshape) {
        s.localScale = t.localScale();
        RefreshShapes(s);
    }
}

void PhysicsWorld::PushTransforms() {
    ParentMemo memo;
    for (Slot& s : _slots) {
        if (!s.moving)
            continue;
        const b2Transform& xf = s.body->GetTransform();
        float angle = s.body->GetAngle();
        bool moved = xf.p.x != s.position.x || xf.p.y != s.position.y;
        bool turned = angle != s.angle;
        if (!moved && !turned)
            continue;
        Transform& t = *s.transform;
        const Transform* parent = s.parent;
        if (parent)
            memo.For(*parent);
        if (moved) {
            Vec3 lp = t.localPosition();
            Vec2 local{xf.p.x, xf.p.y};
            if (parent)
                local = memo.Inverse().Apply(Vec3{xf.p.x, xf.p.y, 0}).xy();
            t.SetLocalPosition({local.x, local.y, lp.z});
            s.localPosition = local;
            s.position = {xf.p.x, xf.p.y};
        }
        if (turned) {
            float local = angle * kRadToDeg - (parent ? memo.rotation : 0.0f);
            t.SetLocalRotation(local);
            s.localRotation = local;
            s.angle = angle;
        }
    }
}

// --- slots -------------------------------------------------------------------------------

int PhysicsWorld::AddSlot(Slot slot) {
    int index = static_cast<int>(_slots.size());
    *slot.ownerIndex = index;
    _slots.push_back(std::move(slot));
    return index;
}

void PhysicsWorld::RemoveSlot(int index) {
    size_t i = static_cast<size_t>(index);
    *_slots[i].ownerIndex = -1;
    if (i + 1 != _slots.size()) {
        _slots[i] = std::move(_slots.back());
        *_slots[i].ownerIndex = index;
    }
    _slots.pop_back();
}

PhysicsWorld::Slot& PhysicsWorld::SlotOf(const Collider& c) {
    int index = c._rigidbody ? c._rigidbody->_slot : c._ownSlot;
    return _slots[static_cast<size_t>(index)];
}

// --- rigid bodies ------------------------------------------------------------------------

void PhysicsWorld::CreateBody(Rigidbody& rb) {
    if (rb._body)
        return;
    if (!(rb._mass > 0)) {
        log::Warning("Rigidbody on '{0}': mass {1} is not above 0; it weighs 1",
                     rb.gameObject().Path(), rb._mass);
        rb._mass = 1;
    }
    Slot s;
    s.transform = &rb.transform();
    s.rigidbody = &rb;
    s.ownerIndex = &rb._slot;
    s.moving = rb._bodyType != Rigidbody::BodyType::Static;
    ParentMemo memo;
    CaptureTransform(s, memo);

    b2BodyDef def;
    def.type = ToB2(rb._bodyType);
    def.position = ToB2(s.position);
    def.angle = s.angle;
    if (s.moving) {
        def.linearVelocity = ToB2(rb._velocity);
        def.angularVelocity = rb._angularVelocity * kDegToRad;
    }
    def.linearDamping = rb._linearDrag;
    def.angularDamping = rb._angularDrag;
    def.gravityScale = rb._gravityScale;
    def.fixedRotation = rb._fixedRotation;
    def.bullet = rb._bullet;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    s.body = _world->CreateBody(&def);

    rb._body = s.body;
    rb._world = this;
    AddSlot(std::move(s));
    if (rb._bullet)
        _bullets.push_back(&rb);
    AdoptColliders(rb);
    ApplyMass(rb);
    FlushContacts();
}

void PhysicsWorld::DestroyBody(Rigidbody& rb) {
    if (!rb._body)
        return;
    Slot& s = _slots[static_cast<size_t>(rb._slot)];
    std::vector<Collider*> colliders = std::move(s.colliders);
    std::erase(_bullets, &rb);
    // Box2D ends the touching contacts here; the events still name this body.
    _world->DestroyBody(rb._body);
    for (Collider* c : colliders) {
        c->_fixture = nullptr;
        c->_rigidbody = nullptr;
        c->_world = nullptr;
    }
    RemoveSlot(rb._slot);
    rb._body = nullptr;
    rb._world = nullptr;
    // A body that comes back (a pooled object reused) starts at rest.
    rb._velocity = {};
    rb._angularVelocity = 0;
    // Only the rigid body went: its colliders stay in the world on whatever holds them now.
    // When the object itself went inactive they are being disabled anyway.
    if (rb.gameObject().activeInHierarchy())
        for (Collider* c : colliders)
            if (c->IsActiveAndEnabled())
                AttachCollider(*c, false);
    FlushContacts();
}

void PhysicsWorld::ForgetRigidbody(Rigidbody& rb) {
    DestroyBody(rb);
    PurgeEvents(rb);
}

void PhysicsWorld::DropRigidbody(Rigidbody& rb) {
    // Delivering nothing: the colliders keep their places but leave the world with the body.
    if (rb._body) {
        Slot& s = _slots[static_cast<size_t>(rb._slot)];
        for (Collider* c : s.colliders) {
            c->_fixture = nullptr;
            c->_rigidbody = nullptr;
            c->_world = nullptr;
        }
        std::erase(_bullets, &rb);
        _world->DestroyBody(rb._body);
        RemoveSlot(rb._slot);
        rb._body = nullptr;
    }
    rb._world = nullptr;
    PurgeEvents(rb);
}

void PhysicsWorld::PurgeEvents(const Rigidbody& rb) {
    for (ContactEvent& e : _events) {
        if (e.bodyA == &rb)
            e.bodyA = nullptr;
        if (e.bodyB == &rb)
            e.bodyB = nullptr;
    }
}

void PhysicsWorld::ChangeBodyType(Rigidbody& rb) {
    if (!rb._body)
        return;
    Slot& s = _slots[static_cast<size_t>(rb._slot)];
    s.moving = rb._bodyType != Rigidbody::BodyType::Static;
    rb._body->SetType(ToB2(rb._bodyType));
    ApplyMass(rb);
    FlushContacts();
}

void PhysicsWorld::ApplyMass(Rigidbody& rb) {
    if (!rb._body || rb._body->GetType() != b2_dynamicBody)
        return;
    // Box2D spreads mass by density; scale its result to the mass asked for.
    rb._body->ResetMassData();
    b2MassData md;
    rb._body->GetMassData(&md);
    float target = rb._mass > 0 ? rb._mass : 1.0f;
    float scale = md.mass > 0 ? target / md.mass : 0.0f;
    md.mass = target;
    md.I *= scale;
    rb._body->SetMassData(&md);
}

void PhysicsWorld::SetBulletFlag(Rigidbody& rb) {
    if (!rb._body)
        return;
    rb._body->SetBullet(rb._bullet);
    std::erase(_bullets, &rb);
    if (rb._bullet)
        _bullets.push_back(&rb);
}

void PhysicsWorld::Teleport(Rigidbody& rb, Vec2 position, float degrees) {
    Transform& t = rb.transform();
    t.SetPosition(position);
    t.SetRotation(degrees);
    if (!rb._body)
        return;
    Slot& s = _slots[static_cast<size_t>(rb._slot)];
    ParentMemo memo;
    CaptureTransform(s, memo);
    rb._body->SetTransform(ToB2(s.position), s.angle);
    rb._body->SetAwake(true);
}

// --- colliders ---------------------------------------------------------------------------

Rigidbody* PhysicsWorld::FindRigidbodyFor(const Collider& c) const {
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
    if (rb && rb->_body) {
        AddFixture(c, rb->_slot);
    } else {
        Slot s;
        s.transform = &c.transform();
        s.ownerIndex = &c._ownSlot;
        ParentMemo memo;
        CaptureTransform(s, memo);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(s.position);
        def.angle = s.angle;
        s.body = _world->CreateBody(&def);
        AddFixture(c, AddSlot(std::move(s)));
    }
    FlushContacts();
}

void PhysicsWorld::AttachWaiting() {
    if (_waitingColliders.empty())
        return;
    auto waiting = std::move(_waitingColliders);
    _waitingColliders.clear();
    for (Collider* c : waiting) {
        c->_waiting = false;
        if (c->IsActiveAndEnabled())
            AttachCollider(*c, false);
    }
}

void PhysicsWorld::AddFixture(Collider& c, int slotIndex) {
    Slot& s = _slots[static_cast<size_t>(slotIndex)];
    // The body must stand where its transform is before the shape is placed relative to it.
    ParentMemo memo;
    PullTransform(s, memo);
    c._rigidbody = s.rigidbody;
    RecordLinks(c, s);

    ColliderShape shape;
    BuildFixtureShape(c, s, shape);
    int layer = LayerOf(c.gameObject());
    b2FixtureDef def;
    def.shape = &shape.shape();
    def.isSensor = c._isTrigger;
    // Triggers weigh nothing, so a body's mass sits in its solid colliders.
    def.density = c._isTrigger ? 0.0f : 1.0f;
    def.friction = c._friction;
    def.restitution = c._bounciness;
    def.filter.categoryBits = static_cast<uint16>(1u << layer);
    def.filter.maskBits = static_cast<uint16>(_layers.CollisionMask(layer));
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c._fixture = s.body->CreateFixture(&def);
    s.colliders.push_back(&c);
    if (s.rigidbody)
        ApplyMass(*s.rigidbody);
}

void PhysicsWorld::RemoveFixture(Collider& c) {
    Slot& s = SlotOf(c);
    std::erase(s.colliders, &c);
    std::erase_if(s.links, [&](const Link& l) { return l.collider == &c; });
    if (c._ownSlot >= 0) {
        _world->DestroyBody(s.body);
        RemoveSlot(c._ownSlot);
    } else {
        s.body->DestroyFixture(c._fixture);
        if (s.rigidbody)
            ApplyMass(*s.rigidbody);
    }
    c._fixture = nullptr;
    c._rigidbody = nullptr;
}

void PhysicsWorld::DetachCollider(Collider& c) {
    if (c._waiting) {
        c._waiting = false;
        std::erase(_waitingColliders, &c);
    }
    if (c._fixture)
        RemoveFixture(c);
    c._world = nullptr;
    FlushContacts();
}

void PhysicsWorld::ForgetCollider(Collider& c) {
    DetachCollider(c);
    PurgeEvents(c);
}

void PhysicsWorld::DropCollider(Collider& c) {
    if (c._waiting) {
        c._waiting = false;
        std::erase(_waitingColliders, &c);
    }
    if (c._fixture)
        RemoveFixture(c);
    c._world = nullptr;
    PurgeEvents(c);
}

void PhysicsWorld::PurgeEvents(const Collider& c) {
    for (ContactEvent& e : _events) {
        if (e.a == &c)
            e.a = nullptr;
        if (e.b == &c)
            e.b = nullptr;
    }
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
    Slot& s = SlotOf(c);
    RecordLinks(c, s);
    ColliderShape shape;
    BuildFixtureShape(c, s, shape);
    shape.CopyInto(*c._fixture->GetShape());
    // Setting the pose it already has makes Box2D refit the broad-phase boxes.
    s.body->SetTransform(s.body->GetPosition(), s.body->GetAngle());
    s.body->SetAwake(true);
    if (s.rigidbody)
        ApplyMass(*s.rigidbody);
}

void PhysicsWorld::RefreshSurface(Collider& c) {
    if (!c._fixture)
        return;
    c._fixture->SetFriction(c._friction);
    c._fixture->SetRestitution(c._bounciness);
}

void PhysicsWorld::RefreshShapes(Slot& s) {
    s.links.clear();
    for (Collider* c : s.colliders) {
        RecordLinks(*c, s);
        ColliderShape shape;
        BuildFixtureShape(*c, s, shape);
        shape.CopyInto(*c->_fixture->GetShape());
    }
    s.body->SetTransform(s.body->GetPosition(), s.body->GetAngle());
    s.body->SetAwake(true);
    if (s.rigidbody)
        ApplyMass(*s.rigidbody);
}

void PhysicsWorld::BuildFixtureShape(Collider& c, const Slot& s, ColliderShape& out) {
    Affine2 toBody = FrameOf(s.body->GetTransform()).Inverse() * c.transform().WorldMatrix();
    c.BuildShape(toBody, out);
}

void PhysicsWorld::RecordLinks(Collider& c, Slot& s) {
    std::erase_if(s.links, [&](const Link& l) { return l.collider == &c; });
    for (const Transform* t = &c.transform(); t && t != s.transform; t = t->parent()) {
        Vec3 lp = t->localPosition();
        s.links.push_back({&c, t, t->parent(), {lp.x, lp.y}, t->localRotation(), t->localScale()});
    }
}

bool PhysicsWorld::LinksChanged(const Slot& s, Collider*& moved) const {
    for (const Link& link : s.links) {
        const Transform& t = *link.transform;
        if (ParentOf(t) != link.parent) {
            moved = link.collider;
            return true;
        }
        Vec3 lp = t.localPosition();
        if (lp.x != link.localPosition.x || lp.y != link.localPosition.y ||
            t.localRotation() != link.localRotation || t.localScale() != link.localScale)
            return true;
    }
    return false;
}

void PhysicsWorld::AdoptColliders(Rigidbody& rb) {
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>()) {
        if (!c->_fixture && !c->_waiting)
            continue;  // not enabled yet: it joins by itself
        if (FindRigidbodyFor(*c) != &rb)
            continue;  // a nearer rigid body holds it
        if (c->_rigidbody == &rb)
            continue;
        if (c->_waiting) {
            c->_waiting = false;
            std::erase(_waitingColliders, c);
        } else {
            RemoveFixture(*c);
        }
        c->_world = this;
        AddFixture(*c, rb._slot);
    }
}

void PhysicsWorld::SetObjectLayer(GameObject& object, std::string layer) {
    object.SetLayer(std::move(layer));
    int index = LayerOf(object);
    b2Filter filter;
    filter.categoryBits = static_cast<uint16>(1u << index);
    filter.maskBits = static_cast<uint16>(_layers.CollisionMask(index));
    for (Collider* c : object.GetComponents<Collider>())
        if (c->_fixture)
            c->_fixture->SetFilterData(filter);
}

// --- queries -----------------------------------------------------------------------------

int PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::uint32_t mask,
                                std::vector<Collider*>& results) const {
    results.clear();
    if (!std::isfinite(center.x) || !std::isfinite(center.y))
        return 0;
    if (!(radius >= 0))
        radius = 0;  // also catches NaN
    b2AABB box;
    box.lowerBound = {center.x - radius, center.y - radius};
    box.upperBound = {center.x + radius, center.y + radius};
    FixtureGatherer gather(_found);
    _world->QueryAABB(&gather, box);
    for (b2Fixture* f : _found) {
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
    std::vector<Collider*> results;
    OverlapCircle(center, radius, mask, results);
    return results;
}

// --- contacts ----------------------------------------------------------------------------

void PhysicsWorld::QueueContact(b2Contact& contact, bool begin) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    bool trigger = a.IsSensor() || b.IsSensor();
    ContactKind kind = trigger ? (begin ? ContactKind::TriggerBegin : ContactKind::TriggerEnd)
                               : (begin ? ContactKind::CollisionBegin : ContactKind::CollisionEnd);
    Queue(a, b, kind);
}

void PhysicsWorld::Queue(b2Fixture& a, b2Fixture& b, ContactKind kind) {
    Collider* ca = ColliderOf(a);
    Collider* cb = ColliderOf(b);
    _events.push_back({ca, cb, ca->_rigidbody, cb->_rigidbody, kind});
}

void PhysicsWorld::SweepBullets() {
    for (Rigidbody* rb : _bullets) {
        b2Body& body = *rb->_body;
        if (body.GetType() == b2_staticBody)
            continue;
        b2Transform from;
        from.Set(ToB2(rb->_sweepFrom), rb->_sweepFromAngle);
        const b2Transform& to = body.GetTransform();
        b2Vec2 travel = to.p - from.p;
        if (travel.LengthSquared() <= b2_epsilon * b2_epsilon)
            continue;
        for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
            b2AABB swept, end;
            f->GetShape()->ComputeAABB(&swept, from, 0);
            f->GetShape()->ComputeAABB(&end, to, 0);
            swept.Combine(end);
            FixtureGatherer gather(_found);
            _world->QueryAABB(&gather, swept);
            for (b2Fixture* g : _found) {
                b2Body& other = *g->GetBody();
                if (&other == &body || !FiltersAllow(*f, *g))
                    continue;
                // Box2D's own rule: one side of a contact must be dynamic.
                if (body.GetType() != b2_dynamicBody && other.GetType() != b2_dynamicBody)
                    continue;
                // Two bullets crossing are reported once, by the one made first.
                Rigidbody* otherRb = RigidbodyOf(other);
                if (otherRb && otherRb->_bullet && other.GetType() != b2_staticBody &&
                    std::less<const Rigidbody*>{}(otherRb, rb))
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
                in.transformB = from;
                in.translationB = travel;
                b2ShapeCastOutput out;
                if (!b2ShapeCast(&out, &in) || out.lambda > 1.0f)
                    continue;
                bool trigger = f->IsSensor() || g->IsSensor();
                Queue(*f, *g, trigger ? ContactKind::TriggerBegin : ContactKind::CollisionBegin);
                Queue(*f, *g, trigger ? ContactKind::TriggerEnd : ContactKind::CollisionEnd);
            }
        }
    }
}

void PhysicsWorld::FlushContacts() {
    if (_delivering || _stepping || _events.empty())
        return;
    _delivering = true;
    // Hooks may queue more (a collider disabled inside one): they go out in this same loop.
    for (size_t i = 0; i < _events.size(); ++i) {
        ContactEvent e = _events[i];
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

void PhysicsWorld::DeliverSide(Collider& self, Rigidbody* body, Collider& other, ContactKind kind) {
    GameObject& object = self.gameObject();
    DeliverTo(object, other, kind);
    if (body && &body->gameObject() != &object)
        DeliverTo(body->gameObject(), other, kind);
}

void PhysicsWorld::DeliverTo(GameObject& object, Collider& other, ContactKind kind) {
    if (!object.scene().isLoaded())
        return;
    const auto& components = object.components();
    // By index: a hook may add components to the object.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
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
