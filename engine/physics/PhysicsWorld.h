#pragma once
// The one 2D physics world of a runtime, over Box2D: it steps in the fixed physics step,
// keeps bodies and transforms in line, delivers contacts and answers overlap queries.
//
// Added to a runtime with its settings:
//   runtime.AddSystem<PhysicsWorld>(PhysicsSettings::Load(assets));
// Rigid bodies and colliders find it through their runtime when they are enabled.
//
// Each physics step: colliders waiting for a body join it; bodies whose transforms were
// moved by code are moved; Box2D steps (continuous collision off); bullet bodies are swept;
// positions are written back to the transforms; then the contacts of the step are delivered.
// A contact reaches every active and enabled component of the collider's object, and of
// its rigid body's object when that is another, with the other collider as argument. A
// contact that ends because a collider was disabled, its object deactivated or destroyed,
// or its body changed, is delivered at once (after the step when it happens inside one).
// Components of a scene that is being unloaded get nothing. Bodies and fixtures are never
// made or destroyed inside Box2D's callbacks: the callbacks only queue.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSettings.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;

namespace engine {

class Collider;
class Rigidbody;
class ContactRecorder;
struct ColliderShape;

class PhysicsWorld : public FrameSystem {
public:
    explicit PhysicsWorld(PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The physics world of a runtime, or null when it has none.
    static PhysicsWorld* Of(const Runtime& runtime) { return runtime.GetSystem<PhysicsWorld>(); }

    const PhysicsLayers& layers() const { return _layers; }
    /// Shorthands for the layers' lookups.
    int NameToLayer(std::string_view name) const { return _layers.NameToLayer(name); }
    std::uint32_t GetMask(std::initializer_list<std::string_view> names) const {
        return _layers.GetMask(names);
    }

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    /// Every enabled collider on the layers of `mask` whose shape overlaps or touches the
    /// circle, triggers included, in the order the broad phase finds them. Fills `results`
    /// (cleared first) and returns the count; reusing one vector avoids allocating.
    int OverlapCircle(Vec2 center, float radius, std::uint32_t mask,
                      std::vector<Collider*>& results) const;
    std::vector<Collider*> OverlapCircle(Vec2 center, float radius, std::uint32_t mask) const;

    /// Puts an object on another layer and refilters its colliders at once; contacts the new
    /// layer no longer allows end at the next step. (Setting the layer on the object alone
    /// is seen when its colliders are next enabled.)
    void SetObjectLayer(GameObject& object, std::string layer);

    /// Bodies in the world, static ones of lone colliders included.
    int bodyCount() const { return static_cast<int>(_slots.size()); }

    /// Called by the runtime once per physics step, after every component's OnPhysicsStep:
    /// syncs moved transforms, steps Box2D, sweeps bullets, writes positions back and
    /// delivers the step's contacts.
    void OnPhysicsStep(Runtime& runtime, float step) override;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class ContactRecorder;

    enum class ContactKind : std::uint8_t {
        TriggerBegin,
        TriggerEnd,
        CollisionBegin,
        CollisionEnd
    };
    struct ContactEvent {
        Collider* a;
        Collider* b;
        Rigidbody* bodyA;  // the bodies the colliders were fixed to when the contact changed
        Rigidbody* bodyB;
        ContactKind kind;
    };

    // An object between a collider and its body's object, as it stood when the collider's
    // shape was last built; kept in the body's slot so the per-step check stays in one place.
    struct Link {
        Collider* collider;
        const Transform* transform;
        const Transform* parent;
        Vec2 localPosition;
        float localRotation;
        Vec3 localScale;
    };

    // One Box2D body and what its transform held when the two last agreed.
    struct Slot {
        b2Body* body = nullptr;
        Transform* transform = nullptr;
        Rigidbody* rigidbody = nullptr;  // null: the static body of a lone collider
        int* ownerIndex = nullptr;       // where the owner keeps this slot's index
        std::vector<Collider*> colliders;
        std::vector<Link> links;  // of the colliders below the body's object
        bool moving = false;      // dynamic or kinematic
        Vec2 localPosition{};
        float localRotation = 0;
        Vec3 localScale{1, 1, 1};
        const Transform* parent = nullptr;
        Affine2 parentWorld{};
        Vec2 position{};  // the body's pose, as last seen
        float angle = 0;
    };

    // The world matrix of the last parent asked for, so siblings share one computation.
    struct ParentMemo {
        const Transform* parent = nullptr;
        Affine2 world{};
        Affine2 inverse{};
        float rotation = 0;
        bool hasInverse = false;
        void For(const Transform& p);
        const Affine2& Inverse();
    };

    // Rigid bodies.
    void CreateBody(Rigidbody& rb);
    void DestroyBody(Rigidbody& rb);
    void ForgetRigidbody(Rigidbody& rb);
    void DropRigidbody(Rigidbody& rb);
    void PurgeEvents(const Rigidbody& rb);
    void ChangeBodyType(Rigidbody& rb);
    void ApplyMass(Rigidbody& rb);
    void SetBulletFlag(Rigidbody& rb);
    void Teleport(Rigidbody& rb, Vec2 position, float degrees);

    // Colliders.
    void AttachCollider(Collider& c, bool mayWait = true);
    void DetachCollider(Collider& c);
    void ForgetCollider(Collider& c);
    void DropCollider(Collider& c);
    void PurgeEvents(const Collider& c);
    void RebuildCollider(Collider& c);
    void ReshapeCollider(Collider& c);
    void RefreshSurface(Collider& c);
    Rigidbody* FindRigidbodyFor(const Collider& c) const;
    void AddFixture(Collider& c, int slotIndex);
    void RemoveFixture(Collider& c);
    void AdoptColliders(Rigidbody& rb);
    void AttachWaiting();
    int LayerOf(const GameObject& object);

    // Slots.
    int AddSlot(Slot slot);
    void RemoveSlot(int index);
    Slot& SlotOf(const Collider& c);
    void PullTransform(Slot& s, ParentMemo& memo);
    void PushTransforms();
    void CaptureTransform(Slot& s, ParentMemo& memo);
    void RefreshShapes(Slot& s);
    void BuildFixtureShape(Collider& c, const Slot& s, ColliderShape& out);
    bool LinksChanged(const Slot& s, Collider*& moved) const;
    void RecordLinks(Collider& c, Slot& s);

    // Contacts.
    void QueueContact(b2Contact& contact, bool begin);
    void Queue(b2Fixture& a, b2Fixture& b, ContactKind kind);
    void SweepBullets();
    void FlushContacts();
    void DeliverSide(Collider& self, Rigidbody* body, Collider& other, ContactKind kind);
    void DeliverTo(GameObject& object, Collider& other, ContactKind kind);

    PhysicsLayers _layers;
    int _velocityIterations;
    int _positionIterations;
    std::unique_ptr<ContactRecorder> _recorder;
    std::unique_ptr<b2World> _world;
    std::vector<Slot> _slots;
    std::vector<Rigidbody*> _bullets;
    std::vector<Collider*> _waitingColliders;
    std::vector<ContactEvent> _events;
    mutable std::vector<b2Fixture*> _found;  // broad-phase candidates of a query or sweep
    std::unordered_set<std::string> _unknownLayers;
    bool _stepping = false;
    bool _delivering = false;
};

}  // namespace engine
