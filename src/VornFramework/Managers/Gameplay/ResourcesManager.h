#pragma once
// The wallet of the running gameplay scene: a count per resource kind, the operations that
// add to it and take from it (each announced on the signal bus), and the resources that lie
// in the world until they are picked up. The wallet is not saved; it starts empty with every
// gameplay scene.
#include <optional>
#include <unordered_map>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Resource;

namespace engine {
class RunSummary;
}
namespace engine::di {
class SignalBus;
}
namespace engine::render {
class Camera;
}
namespace Core::Managers::Pooling {
class ResourcesPoolManager;
}
namespace VornFramework::Data {
class ResourceData;
}

namespace VornFramework::Managers::Gameplay {

class ResourcesManager : public engine::Component {
public:
    /// Editor: the parent of the world resources.
    engine::GameObject* resourcesContainer = nullptr;
    /// Editor: the camera that shows the world, through which units fly to the resource bar.
    engine::render::Camera* camera = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: the bus the wallet announces on, the pool of world resources and the
    /// run summary that shows the wallet and the resources lying in the world to be picked up.
    void Construct(engine::di::SignalBus& signalBus,
                   Core::Managers::Pooling::ResourcesPoolManager& resourcesPoolManager,
                   engine::RunSummary& runSummary);

    /// A world resource of `resourceData` at `startPosition` (world), under the container;
    /// with `animateSpawn` it hops to a nearby point as it appears. It goes back to the pool
    /// once it has been picked up. Null (and an error in the log) when the template gives none.
    Resource* SpawnResource(engine::Vec3 startPosition, Data::ResourceData* resourceData,
                            bool animateSpawn);

    /// Adds `customAmount` (sign unchecked) and announces it, also for 0.
    void CollectResources(Data::ResourceData* resource, int customAmount);
    /// Adds one unit and announces it.
    void CollectResources(Data::ResourceData* resource);
    /// Takes one unit if the kind has any; otherwise does nothing and announces nothing.
    void PayResource(Data::ResourceData* resource);
    /// Takes `customAmount` without a check and announces it: callers check the count first.
    void PayResource(Data::ResourceData* resource, int customAmount);
    /// Whether the kind is held with a count above 0.
    bool IsResouceAvaiable(Data::ResourceData* resource) const;
    /// The count, or nothing for a kind never collected.
    std::optional<int> PeekResourceAmount(Data::ResourceData* resource) const;
    /// Whether a price of `cost` units can be paid: one of 0 (or less) always can, also in a
    /// kind the wallet never held; any other needs the kind held with at least that count.
    bool CanAfford(Data::ResourceData* resource, int cost) const;

    /// The world point a unit sent to the resource bar flies to: what the camera shows at the
    /// bar's place on the screen. False when the camera or the bar is not set.
    bool ResourceBarDestination(engine::Vec3& destination) const;
    /// Takes a world resource out of play and hands it back to the pool.
    void RecycleResource(Resource& resource);

protected:
    void OnCreate() override;

private:
    void Changed();

    engine::content::TemplateRef _resourcesTemplate;
    engine::GameObject* _resourceFlyTarget = nullptr;
    engine::content::TemplateRef _animatedCoinTemplate;
    engine::di::SignalBus* _signalBus = nullptr;
    Core::Managers::Pooling::ResourcesPoolManager* _resourcesPoolManager = nullptr;
    engine::RunSummary* _runSummary = nullptr;
    std::unordered_map<Data::ResourceData*, int> _collectedResources;
    // Spawned resources that can be picked up now (not yet sent flying anywhere).
    int _resourcesLying = 0;
};

}  // namespace VornFramework::Managers::Gameplay
