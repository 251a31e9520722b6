/*
 * Carries poses between scene transforms and Box2D bodies, using the values recorded in each slot
 * to tell which side changed. PullTransform compares the transform with the record, then moves the
 * body or rebuilds its shapes; PushTransforms compares the body with the record and writes the
 * transform. Both bring the record up to date as they write, so that one direction's write is not
 * taken for a change by the other. Links extend the check to objects between a collider and its
 * body, and a ParentMemo passes parent matrices from slot to slot.
 */
#include "engine/physics/BodySync.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConversions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

bool SameLinear(const Affine2& x, const Affine2& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d;
}

bool SamePlacement(const Affine2& x, const Affine2& y) {
    return SameLinear(x, y) && x.tx == y.tx && x.ty == y.ty;
}

// The parent's transform without a call: the per-step checks ask for it once per body.
const Transform* ParentOf(const Transform& t) {
    const GameObject* p = t.gameObject().parent();
    return p ? &p->transform() : nullptr;
}

}  // namespace

void ParentMemo::For(const Transform& p) {
    // Only the address is compared, so a memo holds good only while the parent it remembers stays
    // where it is.
    if (&p == parent)
        return;
    parent = &p;
    world = p.WorldMatrix();
    rotation = p.rotation();
    hasInverse = false;
}

const Affine2& ParentMemo::Inverse() {
    // Worked out on first use for each parent: a body that only turned needs the parent's rotation
    // but not its inverse.
    if (!hasInverse) {
        inverse = world.Inverse();
        hasInverse = true;
    }
    return inverse;
}

void CaptureTransform(BodySlot& s, ParentMemo& memo) {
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
        // Angles add up in degrees before the conversion: a parent at 30 and a local 15 give 45,
        // about 0.785 radians.
        degrees += memo.rotation;
    }
    s.position = world;
    s.angle = degrees * kDegToRad;
}

void FetchAhead(const std::vector<BodySlot>& slots, size_t i, bool body) {
    constexpr size_t kAhead = 4;
    // The last four slots have nothing that far ahead: with 10 slots, i = 5 fetches slot 9 and i =
    // 6 returns here.
    if (i + kAhead >= slots.size())
        return;
    const BodySlot& s = slots[i + kAhead];
    // The front of the transform and its change count, which start the object's first two
    // cache lines; the body's pose sits in its first 64 bytes.
    __builtin_prefetch(s.transform);
    __builtin_prefetch(reinterpret_cast<const char*>(s.transform) + 24);
    if (body && s.moving) {
        __builtin_prefetch(s.body);
        // A body that does not start on a cache-line boundary spills into a second line, which
        // this touch brings in too.
        __builtin_prefetch(reinterpret_cast<const char*>(s.body) + 63);
    }
}

void PushTransforms(std::vector<BodySlot>& slots) {
    ParentMemo memo;
    for (size_t i = 0; i < slots.size(); ++i) {
        FetchAhead(slots, i, true);
        BodySlot& s = slots[i];
        if (!s.moving)
            continue;
        const b2Transform& xf = s.body->GetTransform();
        float angle = s.body->GetAngle();
        // Exact comparison is enough: SetTransform stores the position and angle it is given, so a
        // body the step left alone still equals its record.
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
            Vec2 local = FromB2(xf.p);
            if (parent)
                local = memo.Inverse().Apply(Vec3{xf.p.x, xf.p.y, 0}).xy();
            // The body knows only x and y, so the transform's own z is written back unchanged.
            t.SetLocalPosition({local.x, local.y, lp.z});
            s.localPosition = local;
            s.position = FromB2(xf.p);
        }
        // Handled apart from the position, so a body that only slid keeps its local rotation free
        // of rounding on the way through radians.
        if (turned) {
            float local = angle * kRadToDeg - (parent ? memo.rotation : 0.0f);
            t.SetLocalRotation(local);
            s.localRotation = local;
            s.angle = angle;
        }
    }
}

void RecordLinks(Collider& c, BodySlot& s) {
    std::erase_if(s.links, [&](const ColliderLink& l) { return l.collider == &c; });
    // Walks from the collider's object up to the body's object, which is left out because
    // PullTransform checks it directly. A collider on the body's own object therefore gets no
    // links.
    for (const Transform* t = &c.transform(); t && t != s.transform; t = t->parent()) {
        // A change of any of them raises a flag on the body's transform, which the step reads
        // anyway; without one, none of them needs a look.
        t->ReportChangesUpward();
        s.transform->ListenBelow();
        Vec3 lp = t->localPosition();
        s.links.push_back({&c,
                           t,
                           t->parent(),
                           {lp.x, lp.y},
                           t->localRotation(),
                           t->localScale(),
                           t->changeCount()});
    }
}

bool LinksChanged(BodySlot& s, Collider*& reparented) {
    for (ColliderLink& link : s.links) {
        const Transform& t = *link.transform;
        // Most steps nothing between a collider and its body was touched.
        if (t.changeCount() == link.changes)
            continue;
        // Tested before the values, because a new parent may put the collider under another body,
        // which rebuilding the shape here could not settle.
        if (ParentOf(t) != link.parent) {
            reparented = link.collider;
            return true;
        }
        Vec3 lp = t.localPosition();
        if (lp.x != link.localPosition.x || lp.y != link.localPosition.y ||
            t.localRotation() != link.localRotation || t.localScale() != link.localScale)
            return true;
        link.changes = t.changeCount();  // touched, but back where it was (or only re-sorted)
    }
    return false;
}

// --- the world's side: moving bodies and rebuilding shapes --------------------------------

void PhysicsWorld::PullTransform(BodySlot& s, ParentMemo& memo) {
    Transform& t = *s.transform;
    Vec3 lp = t.localPosition();
    const Transform* parent = ParentOf(t);
    bool moved = lp.x != s.localPosition.x || lp.y != s.localPosition.y ||
                 t.localRotation() != s.localRotation || parent != s.parent;
    // Must be read before CaptureTransform runs below, as that overwrites the recorded scale. The
    // parent's matrix is compared before it for the same reason.
    bool reshape = t.localScale() != s.localScale;
    if (parent) {
        memo.For(*parent);
        if (!SamePlacement(memo.world, s.parentWorld)) {
            moved = true;
            // A parent that only shifted moves the body and leaves its shapes alone; a change in
            // the linear part can also scale or skew them.
            reshape = reshape || !SameLinear(memo.world, s.parentWorld);
        }
    }
    if (moved) {
        CaptureTransform(s, memo);
        s.body->SetTransform(ToB2(s.position), s.angle);
        s.body->SetAwake(true);
    }
    Collider* reparented = nullptr;
    bool linkTouched = t.TakeChangeBelow();
    // When a reshape is already due the links need no comparing, since RefreshShapes records them
    // all anew.
    if (!reshape && linkTouched && !s.links.empty() && LinksChanged(s, reparented)) {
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
        // CaptureTransform runs only for a moved body, so a change of scale alone has to be
        // recorded here; otherwise the shapes would be rebuilt on every step.
        s.localScale = t.localScale();
        RefreshShapes(s);
    }
}

void PhysicsWorld::RefreshShapes(BodySlot& s) {
    s.links.clear();
    for (Collider* c : s.colliders) {
        RecordLinks(*c, s);
        ColliderShape shape;
        BuildFixtureShape(*c, s, shape);
        // Overwrites the geometry inside the existing fixture, which Box2D does not notice by
        // itself; RefitBody must follow once all shapes are done.
        shape.CopyInto(*c->_fixture->GetShape());
    }
    RefitBody(s);
}

void PhysicsWorld::RefitBody(BodySlot& s) {
    // Setting the pose it already has makes Box2D refit the broad-phase boxes.
    s.body->SetTransform(s.body->GetPosition(), s.body->GetAngle());
    s.body->SetAwake(true);
    if (s.rigidbody)
        ApplyMass(*s.rigidbody);
}

void PhysicsWorld::BuildFixtureShape(Collider& c, const BodySlot& s, ColliderShape& out) {
    // Goes from collider space to the world and back into the body's frame. That frame has no
    // scale, so the objects' scale stays in the result and ends up in the shape: a body at (5, 0)
    // and a collider at (7, 0) with scale 2, both unturned, give scale 2 and offset (2, 0). The
    // body's pose must be current, which is why PullTransform moves the body before it reshapes.
    Affine2 toBody = FrameOf(s.body->GetTransform()).Inverse() * c.transform().WorldMatrix();
    c.BuildShape(toBody, out);
}

}  // namespace engine
