#pragma once
// A 2D rigid body: one Box2D body at its object's place. The colliders on its object and on
// the children below (down to the next rigid body) are its fixtures.
//
// After every physics step the body's position and rotation are written to the transform
// as they are, without interpolation. Moving the transform by code (position, rotation,
// parent) moves the body at the next physics step; the object's scale sizes its colliders.
//
// Dynamic bodies move under velocity, forces and contacts; kinematic bodies move by their
// velocity alone; static bodies do not move and ignore velocity writes. Continuous
// collision is off in the world: a body flagged `bullet` is instead swept along each step's
// motion, and what it passed through in one step gets a begin and an end in that step.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class PhysicsWorld;

class Rigidbody : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };

    Rigidbody() = default;
    ~Rigidbody() override;

    BodyType bodyType() const { return _bodyType; }
    /// Changing the type ends the body's contacts (end events are delivered at once).
    void SetBodyType(BodyType type);

    /// Linear velocity in world units per second; writes to a static body are ignored.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Angular velocity in degrees per second; writes to a static body are ignored.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// World position of the body (the object's world x and y).
    Vec2 position() const;
    /// Moves the body and its transform at once.
    void SetPosition(Vec2 position);
    /// World rotation in degrees about z.
    float rotation() const;
    /// Turns the body and its transform at once.
    void SetRotation(float degrees);

    /// Mass of a dynamic body, spread over its solid colliders (triggers weigh nothing); it
    /// must be above 0 (other values are refused with a warning).
    float mass() const { return _mass; }
    void SetMass(float mass);
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float linearDrag() const { return _linearDrag; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    /// A body with fixed rotation never turns by contacts.
    bool fixedRotation() const { return _fixedRotation; }
    void SetFixedRotation(bool fixed);
    /// A fast body swept each step so it cannot pass through thin colliders unseen.
    bool isBullet() const { return _bullet; }
    void SetBullet(bool bullet);

    /// Pushes a dynamic body (force in mass units per second squared, impulse at once).
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);

    /// False while the body sleeps (Box2D lets resting bodies sleep until something touches
    /// or moves them).
    bool IsAwake() const;
    void WakeUp();
    /// Whether the body may fall asleep when it rests (the default). A sleeping body begins
    /// no contact with a collider switched on under it until something wakes it; a body that
    /// must notice such colliders while standing still stays awake. Turning it
    /// off wakes the body.
    bool allowSleep() const { return _allowSleep; }
    void SetAllowSleep(bool allow);
    /// True while the body is in the physics world (enabled, object active).
    bool IsInWorld() const { return _body != nullptr; }

    /// Editor fields: "bodyType" ("Dynamic", "Kinematic", "Static"), "mass", "linearDrag",
    /// "angularDrag", "gravityScale", "fixedRotation", "bullet", "allowSleep".
    void Fields(content::FieldVisitor& v);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    BodyType _bodyType = BodyType::Dynamic;
    float _mass = 1.0f;
    float _linearDrag = 0.0f;
    float _angularDrag = 0.05f;
    float _gravityScale = 1.0f;
    bool _fixedRotation = false;
    bool _bullet = false;
    bool _allowSleep = true;
    // Held while the body is out of the world, handed to it when it is made.
    Vec2 _velocity{};
    float _angularVelocity = 0;

    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    int _slot = -1;
};

/// Content files name body types "Dynamic", "Kinematic" and "Static".
template <>
struct content::EnumNames<Rigidbody::BodyType> {
    static constexpr bool defined = true;
    static inline const std::vector<std::pair<Rigidbody::BodyType, const char*>> names = {
        {Rigidbody::BodyType::Dynamic, "Dynamic"},
        {Rigidbody::BodyType::Kinematic, "Kinematic"},
        {Rigidbody::BodyType::Static, "Static"},
    };
};

}  // namespace engine
