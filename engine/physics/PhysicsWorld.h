#pragma once
// The one 2D physics world of a runtime, over Box2D: it steps in the fixed physics step,
// keeps bodies and transforms in line, delivers contacts and answers overlap queries.
//
// The frame host makes it with its settings (given, or the project settings of the assets).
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
#include "engine/physics/PhysicsSettings.h"

class b2World;
class b2Body;
class b2Fixture;
struct b2BodyDef;
struct b2Filter;

namespace engine {

class BulletSweep;
class Collider;
class ContactQueue;
class Rigidbody;
struct BodySlot;
struct ColliderLink;
struct ColliderShape;
struct ParentMemo;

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
    /// Every enabled collider on the layers of `mask` whose shape holds the point (its edge
    /// included), triggers included, in the order the broad phase finds them.
    int OverlapPoint(Vec2 point, std::uint32_t mask, std::vector<Collider*>& results) const {
        return OverlapCircle(point, 0, mask, results);
    }

    /// Puts an object on another layer and refilters its colliders at once; contacts the new
    /// layer no longer allows end at the next step. (Setting the layer on the object alone
    /// is seen when its colliders are next enabled.)
    void SetObjectLayer(GameObject& object, std::string layer);

    /// Bodies in the world, static ones of lone colliders included.
    int bodyCount() const;

    /// Called by the runtime once per physics step, after every component's OnPhysicsStep:
    /// syncs moved transforms, steps Box2D, sweeps bullets, writes positions back and
    /// delivers the step's contacts.
    void OnPhysicsStep(Runtime& runtime, float step) override;

private:
    friend class Collider;
    friend class Rigidbody;

    // What the rigid bodies' hooks and setters call. Disabling covers the object going
    // inactive; a body freed without its hooks leaves the world delivering nothing.
    void OnRigidbodyEnabled(Rigidbody& rb);
    void OnRigidbodyDisabled(Rigidbody& rb);
    void OnRigidbodyDestroyed(Rigidbody& rb);
    void OnRigidbodyFreed(Rigidbody& rb);
    void ChangeBodyType(Rigidbody& rb);
    void ApplyMass(Rigidbody& rb);
    void SetBulletFlag(Rigidbody& rb);
    void Teleport(Rigidbody& rb, Vec2 position, float degrees);

    // What the colliders' hooks and setters call, on the same terms.
    void OnColliderEnabled(Collider& c);
    void OnColliderDisabled(Collider& c);
    void OnColliderDestroyed(Collider& c);
    void OnColliderFreed(Collider& c);
    void RebuildCollider(Collider& c);
    void ReshapeCollider(Collider& c);
    void RefreshSurface(Collider& c);

    // Bodies.
    b2Body* MakeBody(const b2BodyDef& def);
    void UnmakeBody(b2Body* body);
    void ReleaseColliders(const std::vector<Collider*>& colliders);
    void ReattachColliders(Rigidbody& rb, const std::vector<Collider*>& colliders);

    // Colliders.
    void AttachCollider(Collider& c, bool mayWait);
    void LeaveWorld(Collider& c);
    void StopWaiting(Collider& c);
    Rigidbody* FindRigidbodyFor(const Collider& c) const;
    void AddFixture(Collider& c, int slotIndex);
    void RemoveFixture(Collider& c);
    void AdoptColliders(Rigidbody& rb);
    void AttachWaiting();
    b2Filter FilterFor(const GameObject& object);
    int LayerOf(const GameObject& object);

    // Slots.
    int AddSlot(BodySlot slot);
    void RemoveSlot(int index);
    BodySlot& SlotAt(int index);
    BodySlot& SlotOf(const Collider& c);

    // Keeping slots in line with their transforms (BodySync.cpp).
    void PullTransform(BodySlot& s, ParentMemo& memo);
    void RefreshShapes(BodySlot& s);
    void RefitBody(BodySlot& s);
    void BuildFixtureShape(Collider& c, const BodySlot& s, ColliderShape& out);

    void FlushContacts();

    PhysicsLayers _layers;
    int _velocityIterations;
    int _positionIterations;
    std::unique_ptr<ContactQueue> _contacts;
    std::unique_ptr<BulletSweep> _bullets;
    std::unique_ptr<b2World> _world;
    std::vector<BodySlot> _slots;
    // The emptied lists of slots that went, for the next slots: a body that comes and goes
    // again (a pooled enemy's) finds its lists grown already.
    std::vector<std::vector<Collider*>> _spareColliderLists;
    std::vector<std::vector<ColliderLink>> _spareLinkLists;
    std::vector<Collider*> _adoptScratch;  // the colliders a new body looks through
    std::vector<Collider*> _waitingColliders;
    mutable std::vector<b2Fixture*> _found;  // broad-phase candidates of a query
    std::unordered_set<std::string> _unknownLayers;
    bool _stepping = false;
};

}  // namespace engine
