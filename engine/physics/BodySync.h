#pragma once
// Box2D bodies and scene transforms kept in line (private to the physics module). Every body
// of the world has a slot that records what its transform held when the two last agreed:
// before a step a transform moved by code moves its body, after it a moving body moves its
// transform, and only what changed is written either way.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class b2Body;

namespace engine {

class Collider;
class Rigidbody;

// An object between a collider and its body's object, as it stood when the collider's shape
// was last built; kept in the body's slot so the per-step check stays in one place.
struct ColliderLink {
    Collider* collider;
    const Transform* transform;
    const Transform* parent;
    Vec2 localPosition;
    float localRotation;
    Vec3 localScale;
    // The transform's change count when the values above were taken: while it stands, the
    // per-step check need not look at them.
    std::uint32_t changes;
};

// One Box2D body and what its transform held when the two last agreed.
struct BodySlot {
    b2Body* body = nullptr;
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;  // null: the static body of a lone collider
    int* ownerIndex = nullptr;       // where the owner keeps this slot's index
    std::vector<Collider*> colliders;
    std::vector<ColliderLink> links;  // of the colliders below the body's object
    bool moving = false;              // dynamic or kinematic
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

/// Records what the slot's transform holds now and the body pose that matches it (the body
/// itself is not moved).
void CaptureTransform(BodySlot& s, ParentMemo& memo);
/// Fetches ahead what a pass over the slots reads of the slot four places after `i`: its
/// transform and, when `body` is set and the body moves, the body's pose. A crowd's objects
/// and bodies lie all over the heap; a fetch is only a hint and never faults.
void FetchAhead(const std::vector<BodySlot>& slots, size_t i, bool body);
/// Called after a step: writes the poses of the moving bodies that moved or turned back to
/// their transforms.
void PushTransforms(std::vector<BodySlot>& slots);
/// Records the objects between a collider and its slot's object, replacing its old links, and
/// has their changes reported to the slot's transform.
void RecordLinks(Collider& c, BodySlot& s);
/// Whether an object between a collider and its body's object changed since its links were
/// recorded. When the first change found is a new parent, `reparented` names its collider.
/// A link whose transform was set to the values it already had is brought up to date.
bool LinksChanged(BodySlot& s, Collider*& reparented);

}  // namespace engine
