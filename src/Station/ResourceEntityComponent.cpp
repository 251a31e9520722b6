#include "Station/ResourceEntityComponent.h"

#include <stdexcept>
#include <string>

#include "Station/Resource.h"
#include "VornFramework/Data/ResourceData.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/WeakRef.h"
#include "engine/di/Container.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/TransformTweens.h"

using VornFramework::Data::ResourceData;
using VornFramework::Data::ResourceReward;
using VornFramework::Managers::Gameplay::ResourcesManager;

namespace {

constexpr double kUnitInterval = 0.02;
constexpr float kDroppedScale = 0.75f;
constexpr float kMinFlightSeconds = 0.5f;
constexpr float kMaxFlightSeconds = 1.0f;

// Where the dropper is while it is in play, and where it was last seen once it is not.
struct DropSource {
    engine::WeakRef<engine::GameObject> dropper;
    engine::Vec3 last;

    engine::Vec3 Position() {
        engine::GameObject* o = dropper.get();
        if (o && o->activeInHierarchy())
            last = o->transform().position();
        return last;
    }
};

// A unit on its way to the resource bar counts when it arrives and then goes back to the pool.
void SendToResourceBar(ResourcesManager& wallet, Resource& unit) {
    ResourceData* kind = unit.resourceData();
    // It belongs to the bar now: the player cannot catch it on the way.
    unit.SetCollectable(false);
    engine::Vec3 destination;
    if (!wallet.ResourceBarDestination(destination)) {
        engine::log::WarningOnce(
            "ResourcesManager: no camera or resource bar to fly to; rewards count at once");
        wallet.CollectResources(kind);
        wallet.RecycleResource(unit);
        return;
    }
    float seconds = wallet.runtime().random().Range(kMinFlightSeconds, kMaxFlightSeconds);
    engine::tween::Move(unit.transform(), destination, seconds)
        .SetEase(engine::tween::Ease::Linear)
        .OnComplete([&wallet, &unit, kind] {
            wallet.CollectResources(kind);
            wallet.RecycleResource(unit);
        });
}

engine::async::Routine FlyToResourceBar(ResourcesManager& wallet, DropSource source,
                                        ResourceData* kind, int amount) {
    for (int i = 0; i < amount; ++i) {
        if (Resource* unit = wallet.SpawnResource(source.Position(), kind, true)) {
            unit->transform().SetLocalScale({kDroppedScale, kDroppedScale, kDroppedScale});
            SendToResourceBar(wallet, *unit);
        }
        co_await engine::async::WaitSeconds(kUnitInterval);
    }
}

engine::async::Routine DropInWorld(ResourcesManager& wallet, DropSource source, ResourceData* kind,
                                   int amount) {
    for (int i = 0; i < amount; ++i) {
        if (Resource* unit = wallet.SpawnResource(source.Position(), kind, true))
            unit->transform().SetLocalScale({kDroppedScale, kDroppedScale, kDroppedScale});
        co_await engine::async::WaitSeconds(kUnitInterval);
    }
}

bool EffectPlaying(const engine::GameObject& effect) {
    for (auto* e : effect.GetComponentsInChildren<engine::render::ParticleEmitter>(true))
        if (e->IsAlive())
            return true;
    return false;
}

// Counts the whole reward just after the effect starts, then clears the effect away once
// every one of its emitters has played out.
engine::async::Routine CollectWithEffect(ResourcesManager& wallet, ResourceData* kind, int amount,
                                         engine::WeakRef<engine::GameObject> effect) {
    co_await engine::async::WaitSeconds(kUnitInterval);
    wallet.CollectResources(kind, amount);
    auto playedOut = [effect] {
        engine::GameObject* o = effect.get();
        return !o || !EffectPlaying(*o);
    };
    co_await engine::async::WaitUntil(playedOut);
    if (engine::GameObject* o = effect.get())
        o->Destroy();
}

}  // namespace

void ResourceEntityComponent::Construct(ResourcesManager& resourcesManager,
                                        engine::di::Container& diContainer) {
    _resourcesManager = &resourcesManager;
    _diContainer = &diContainer;
}

void ResourceEntityComponent::DropResources(const std::vector<ResourceReward>& rewards) {
    ResourcesManager& wallet = *_resourcesManager;
    DropSource source{engine::WeakRef<engine::GameObject>(gameObject()), transform().position()};
    for (const ResourceReward& reward : rewards) {
        if (!reward.resource) {
            // A content mistake: a unit of no kind could be picked up and count for nothing.
            engine::log::WarningOnce(
                "ResourceEntityComponent on {0}: a reward names no resource kind",
                gameObject().Path());
            continue;
        }
        switch (reward.dropType) {
            case ResourceReward::DropType::FlyToUI:
                engine::async::StartRoutine(
                    wallet, FlyToResourceBar(wallet, source, reward.resource, reward.amount));
                break;
            case ResourceReward::DropType::DropInWorldSpace:
                engine::async::StartRoutine(
                    wallet, DropInWorld(wallet, source, reward.resource, reward.amount));
                break;
            case ResourceReward::DropType::PlayFX:
                PlayCollectEffect(reward);
                break;
            default:
                throw std::out_of_range("ResourceEntityComponent: unknown drop type " +
                                        std::to_string(static_cast<int>(reward.dropType)));
        }
    }
}

void ResourceEntityComponent::PlayCollectEffect(const ResourceReward& reward) {
    if (_onCollectParticle.empty())
        return;
    // The copy stands where the dropper is but is not its child, so it plays out even when
    // the dropper goes back to its pool.
    engine::GameObject* effect = nullptr;
    try {
        auto& loader = _diContainer->Resolve<engine::content::SceneLoader>();
        effect = &loader.Instantiate(_onCollectParticle, scene(), nullptr, transform().position());
    } catch (const engine::content::ContentError& e) {
        engine::log::ErrorOnce("ResourceEntityComponent: no collect effect: {0}", e.what());
    }
    if (effect) {
        for (auto* emitter :
             effect->GetComponentsInChildren<engine::render::ParticleEmitter>(true)) {
            emitter->loop = false;
            emitter->Play();
        }
    }
    engine::async::StartRoutine(
        *_resourcesManager, CollectWithEffect(*_resourcesManager, reward.resource, reward.amount,
                                              engine::WeakRef<engine::GameObject>(effect)));
}
