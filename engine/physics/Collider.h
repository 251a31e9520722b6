#pragma once
// The base of the 2D colliders: a shape on a scene object, solid or a trigger.
//
// While enabled on an active object a collider is one fixture of a Box2D body: the body of
// the nearest enabled rigid body on its object or above it, or, when there is none, a static
// body of its own at the object's place. Its layer is its object's layer. A collider on a
// child object keeps its place and size relative to the body and follows changes of the
// transforms between them at the next physics step.
//
// Contacts, as in Box2D: a pair of colliders makes contacts only when at least one of them
// is on a dynamic body, and the layer matrix lets the two layers collide. Static-static,
// static-kinematic and kinematic-kinematic pairs never touch, triggers included, so a trigger
// that must see a moving thing needs a dynamic body on one side.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class b2Fixture;

namespace engine {

namespace content {
class FieldVisitor;
}

class PhysicsWorld;
class Rigidbody;
struct ColliderShape;

class Collider : public Component {
public:
    enum class Kind { Box, Circle };

    ~Collider() override;

    /// The shape this collider is (fixed by its class).
    Kind kind() const { return _kind; }

    /// A trigger reports trigger contacts and does not push anything; a solid collider
    /// reports collisions. Changing it ends the collider's contacts (their end events are
    /// delivered at once) and the new kind begins at the next physics step.
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);

    /// Centre of the shape in the object's own space (scaled and turned with the object).
    Vec2 offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    /// Surface properties of a solid collider.
    float friction() const { return _friction; }
    void SetFriction(float friction);
    float bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    /// The axis-aligned world rectangle around the shape as its transform places it now,
    /// whether the collider is enabled or not.
    virtual Rect bounds() const = 0;

    /// The number of the physics layer this collider is on: the one its fixture is filtered
    /// with while in the world, otherwise its object's layer (an unknown name counts as
    /// Default, as in the world). Cheap enough for contact handlers, which compare it with a
    /// `content::LayerMask`; -1 only without a physics world.
    int layer() const;

    /// The rigid body this collider is fixed to, or null while it is static or out of the world.
    Rigidbody* attachedRigidbody() const { return _rigidbody; }
    /// True while the collider is a fixture in the physics world (enabled, object active).
    bool IsInWorld() const { return _fixture != nullptr; }

    /// Editor fields shared by every collider: "isTrigger", "offset", "friction", "bounciness".
    void Fields(content::FieldVisitor& v);

protected:
    explicit Collider(Kind kind) : _kind(kind) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Subclasses call this after their size changes, so the fixture follows.
    void GeometryChanged();
    /// The shape in the space of the body it is fixed to; `toBody` maps the object's own
    /// space into the body's.
    virtual void BuildShape(const Affine2& toBody, ColliderShape& out) const = 0;

private:
    friend class PhysicsWorld;

    Kind _kind;
    bool _isTrigger = false;
    Vec2 _offset{};
    float _friction = 0.4f;
    float _bounciness = 0.0f;

    PhysicsWorld* _world = nullptr;  // set while in the world or waiting for a body
    b2Fixture* _fixture = nullptr;
    Rigidbody* _rigidbody = nullptr;
    int _ownSlot = -1;      // slot of its own static body, when it has one
    bool _waiting = false;  // its rigid body is being enabled and will take it
};

}  // namespace engine
