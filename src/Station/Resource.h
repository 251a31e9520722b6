#pragma once
// A resource lying in the world, worth one unit of its kind. It appears (with a short hop when
// dropped), waits with its pick-up collider on until something sends it flying to a target,
// and is handed back to the resource pool once it has arrived.
#include <functional>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine
namespace engine::render {
class SpriteRenderer;
}
namespace VornFramework::Data {
class ResourceData;
}

class Resource : public engine::Component {
public:
    /// Raised when the resource has arrived where it was sent; the wallet subscribes at spawn
    /// and takes the resource back. Emptied by ResetResource.
    engine::Event<Resource&> OnResourceRecycled;
    /// Raised when the resource starts (true) or stops (false) being collectable; the wallet
    /// subscribes after Initialize to count the resources lying in the world. Emptied by
    /// ResetResource, once the resource is no longer collectable.
    engine::Event<bool> OnCollectableChanged;
    /// Editor: shows the kind's sprite.
    engine::render::SpriteRenderer* resourceIcon = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Sets the kind and its picture; the resource cannot be picked up until it is spawned.
    void Initialize(VornFramework::Data::ResourceData* resource);
    /// Puts the resource in play on the world's plane at full size: with `animateDrop` it hops
    /// to a random point within half a unit over 0.3 s, otherwise it stays where it is. It can
    /// be picked up from now on, hop or not.
    void Spawn(bool animateDrop);
    /// Flies the resource to `target`, following it if it moves: it swells a little for 0.2 s,
    /// then travels for 0.3 s from wherever it is. On arrival it is recycled and then
    /// `OnAnimationComplete` gets its kind. It can no longer be picked up once it sets off.
    void AnimateToTarget(
        engine::Transform& target,
        std::function<void(VornFramework::Data::ResourceData*)> OnAnimationComplete);
    /// Takes it out of play: not collectable, no subscribers, at the world origin.
    void ResetResource();

    /// Switches the pick-up collider (a unit on its way to the resource bar is not collectable).
    void SetCollectable(bool collectable);
    bool IsCollectable() const;
    VornFramework::Data::ResourceData* resourceData() const { return _resource; }

protected:
    void OnDisable() override;

private:
    engine::Collider* _collider2D = nullptr;
    VornFramework::Data::ResourceData* _resource = nullptr;
    engine::tween::Sequence _sequence;
};
