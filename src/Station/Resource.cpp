#include "Station/Resource.h"

#include <algorithm>
#include <utility>

#include "VornFramework/Data/ResourceData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

using VornFramework::Data::ResourceData;

namespace {
constexpr float kDropSpread = 0.5f;
constexpr float kDropHeight = 0.3f;
constexpr float kDropSeconds = 0.3f;
constexpr float kSwellScale = 1.1f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kFlySeconds = 0.3f;
}  // namespace

void Resource::Fields(engine::content::FieldVisitor& v) {
    v.Field("_collider2D", _collider2D);
    v.Field("resourceIcon", resourceIcon);
    v.Field("_resource", _resource);
}

void Resource::Initialize(ResourceData* resource) {
    _resource = resource;
    if (resourceIcon)
        resourceIcon->sprite = resource ? resource->resourceSprite : nullptr;
    SetCollectable(false);
}

void Resource::Spawn(bool animateDrop) {
    engine::Random& random = runtime().random();
    float dx = random.Range(-kDropSpread, kDropSpread);
    float dy = random.Range(-kDropSpread, kDropSpread);
    engine::Transform& t = transform();
    engine::Vec3 at = t.position();
    if (animateDrop) {
        engine::tween::Jump(t, {at.x + dx, at.y + dy, 0}, kDropHeight, 1, kDropSeconds);
        engine::tween::Scale(t, 1.0f, kDropSeconds);
    } else {
        t.SetPosition(engine::Vec3{at.x, at.y, 0});
        t.SetLocalScale({1, 1, 1});
    }
    SetCollectable(true);
}

void Resource::AnimateToTarget(engine::Transform& target,
                               std::function<void(ResourceData*)> OnAnimationComplete) {
    SetCollectable(false);
    _sequence.Kill();
    // A drop hop or a move still under way would fight the flight for the position.
    engine::tween::Kill(transform());
    auto* tweens = engine::tween::TweenManager::For(gameObject());
    if (!tweens)
        return;
    engine::Transform& self = transform();
    engine::WeakRef<engine::GameObject> goal(target.gameObject());
    engine::Vec3 start = self.position();
    auto fly = tweens->Virtual(
        0, 1, kFlySeconds,
        [&self, goal, start](float share) {
            // The target is followed where it is now; one that is gone leaves the resource be.
            if (engine::GameObject* g = goal.get())
                self.SetPosition(start + (g->transform().position() - start) *
                                             std::clamp(share, 0.0f, 1.0f));
        },
        &gameObject());
    _sequence = tweens->CreateSequence(&gameObject());
    _sequence.Append(engine::tween::Scale(self, kSwellScale, kSwellSeconds)).Append(fly);
    _sequence.OnComplete([this, done = std::move(OnAnimationComplete)] {
        ResourceData* kind = _resource;
        OnResourceRecycled.Invoke(*this);
        ResetResource();
        if (done)
            done(kind);
    });
}

void Resource::ResetResource() {
    SetCollectable(false);
    OnResourceRecycled.Clear();
    OnCollectableChanged.Clear();
    transform().SetPosition(engine::Vec3{0, 0, 0});
}

void Resource::SetCollectable(bool collectable) {
    if (!_collider2D || _collider2D->enabled() == collectable)
        return;
    _collider2D->SetEnabled(collectable);
    OnCollectableChanged.Invoke(collectable);
}

bool Resource::IsCollectable() const {
    return _collider2D && _collider2D->enabled();
}

void Resource::OnDisable() {
    _sequence.Kill();
    _sequence = {};
    engine::tween::Kill(transform());
}
