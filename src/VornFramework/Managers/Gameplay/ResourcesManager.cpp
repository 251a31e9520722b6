#include "VornFramework/Managers/Gameplay/ResourcesManager.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Core/Managers/Pooling/ResourcesPoolManager.h"
#include "Station/Resource.h"
#include "VornFramework/Data/ResourceData.h"
#include "VornFramework/Signals/ResourceCollectedSignal.h"
#include "VornFramework/Signals/ResourcePaidSignal.h"
#include "engine/core/Log.h"
#include "engine/core/RunSummary.h"
#include "engine/di/SignalBus.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace VornFramework::Managers::Gameplay {

using Data::ResourceData;
using Signals::ResourceCollectedSignal;
using Signals::ResourcePaidSignal;

void ResourcesManager::Fields(engine::content::FieldVisitor& v) {
    v.Field("resourcesContainer", resourcesContainer);
    v.Field("_resourcesTemplate", _resourcesTemplate);
    v.Field("_resourceFlyTarget", _resourceFlyTarget);
    v.Field("_animatedCoinTemplate", _animatedCoinTemplate);
    v.Field("camera", camera);
}

void ResourcesManager::Construct(
    engine::di::SignalBus& signalBus,
    Core::Managers::Pooling::ResourcesPoolManager& resourcesPoolManager,
    engine::RunSummary& runSummary) {
    _signalBus = &signalBus;
    _resourcesPoolManager = &resourcesPoolManager;
    _runSummary = &runSummary;
}

void ResourcesManager::OnCreate() {
    // The summary shows the wallet from the start, empty until something is collected.
    Changed();
    _runSummary->Set("resources_lying", _resourcesLying);
}

Resource* ResourcesManager::SpawnResource(engine::Vec3 startPosition, ResourceData* resourceData,
                                          bool animateSpawn) {
    Resource* resource = _resourcesPoolManager->SpawnObject<Resource>(
        _resourcesTemplate, resourcesContainer, startPosition, true);
    if (!resource) {
        engine::log::ErrorOnce("ResourcesManager: the resource template '{0}' gives no Resource",
                               _resourcesTemplate.path);
        return nullptr;
    }
    resource->OnResourceRecycled.Add([this](Resource& r) { RecycleResource(r); });
    resource->Initialize(resourceData);
    resource->OnCollectableChanged.Add([this](bool collectable) {
        _resourcesLying += collectable ? 1 : -1;
        _runSummary->Set("resources_lying", _resourcesLying);
    });
    resource->Spawn(animateSpawn);
    return resource;
}

void ResourcesManager::RecycleResource(Resource& resource) {
    resource.ResetResource();
    _resourcesPoolManager->ReleaseObject(resource.gameObject());
}

void ResourcesManager::CollectResources(ResourceData* resource, int customAmount) {
    if (!resource)
        return;
    _collectedResources[resource] += customAmount;
    Changed();
    _signalBus->Fire(ResourceCollectedSignal(resource, customAmount));
}

void ResourcesManager::CollectResources(ResourceData* resource) {
    CollectResources(resource, 1);
}

void ResourcesManager::PayResource(ResourceData* resource) {
    if (!IsResouceAvaiable(resource))
        return;
    PayResource(resource, 1);
}

void ResourcesManager::PayResource(ResourceData* resource, int customAmount) {
    if (!resource)
        return;
    // A free purchase in a kind never held leaves the kind unheld.
    auto it = _collectedResources.find(resource);
    if (it != _collectedResources.end())
        it->second -= customAmount;
    else if (customAmount != 0)
        _collectedResources.emplace(resource, -customAmount);
    Changed();
    _signalBus->Fire(ResourcePaidSignal(resource, customAmount));
}

bool ResourcesManager::IsResouceAvaiable(ResourceData* resource) const {
    auto it = _collectedResources.find(resource);
    return it != _collectedResources.end() && it->second > 0;
}

std::optional<int> ResourcesManager::PeekResourceAmount(ResourceData* resource) const {
    auto it = _collectedResources.find(resource);
    if (it == _collectedResources.end())
        return std::nullopt;
    return it->second;
}

bool ResourcesManager::CanAfford(ResourceData* resource, int cost) const {
    if (cost <= 0)
        return true;
    std::optional<int> held = PeekResourceAmount(resource);
    return held && *held >= cost;
}

bool ResourcesManager::ResourceBarDestination(engine::Vec3& destination) const {
    if (!camera || !_resourceFlyTarget)
        return false;
    engine::Vec2 screen;
    if (auto* rect = _resourceFlyTarget->GetComponent<engine::ui::RectTransform>()) {
        auto* canvas = _resourceFlyTarget->GetComponentInParent<engine::ui::Canvas>();
        engine::Vec3 world = rect->worldPosition();
        screen = engine::ui::RectTransform::WorldToScreenPoint(
            canvas ? canvas->eventCamera() : nullptr, world);
    } else {
        screen = camera->WorldToScreenPoint(_resourceFlyTarget->transform().position()).xy();
    }
    // The distance in front of the camera that lands on the world's plane.
    float depth = -camera->transform().position().z;
    engine::Vec3 point = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    destination = {point.x, point.y, 0};
    return true;
}

void ResourcesManager::Changed() {
    // The run summary shows the wallet by kind name, in name order.
    std::vector<std::pair<std::string, int>> counts;
    for (auto& [kind, count] : _collectedResources) counts.emplace_back(kind->KindName(), count);
    std::sort(counts.begin(), counts.end());
    nlohmann::ordered_json wallet = nlohmann::ordered_json::object();
    for (auto& [name, count] : counts) wallet[name] = count;
    _runSummary->Set("wallet", std::move(wallet));
}

}  // namespace VornFramework::Managers::Gameplay
