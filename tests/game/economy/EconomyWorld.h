#pragma once
// The economy in a small fixture scene: the game's own assets (resource kinds, the resource
// template, the sprites), a wallet with its pool in a scene of the test's own, the signal bus
// and the run summary in the scope above, and frames of a fixed 0.02 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Managers/Pooling/ResourcesPoolManager.h"
#include "Station/WallManager.h"
#include "VornFramework/Data/ResourceData.h"
#include "VornFramework/Managers/Gameplay/PlayerManager.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
#include "VornFramework/Signals/ResourceCollectedSignal.h"
#include "VornFramework/Signals/ResourcePaidSignal.h"
#include "engine/core/BuildInfo.h"
#include "engine/render/Renderer.h"
#include "game/support/GameWorld.h"

namespace economy_test {

using VornFramework::Data::ResourceData;
using VornFramework::Managers::Gameplay::ResourcesManager;

/// The fixture scene's installer: whatever of the economy's services the scene names.
class TestGameplayInstaller : public engine::Component, public engine::content::IInstaller {
public:
    std::vector<engine::Component*> services;

    void Fields(engine::content::FieldVisitor& v) { v.Field("services", services); }
    void InstallBindings(engine::di::Container& container) override {
        for (engine::Component* c : services) {
            if (auto* w = dynamic_cast<ResourcesManager*>(c))
                container.BindInstance(*w);
            else if (auto* p = dynamic_cast<Core::Managers::Pooling::ResourcesPoolManager*>(c))
                container.BindInstance(*p);
            else if (auto* m = dynamic_cast<VornFramework::Managers::Gameplay::PlayerManager*>(c))
                container.BindInstance(*m);
            else if (auto* wall = dynamic_cast<WallManager*>(c))
                container.BindInstance(*wall);
            else
                ADD_FAILURE() << "no binding for " << c->gameObject().Path();
        }
    }
};

/// One signal of the wallet as it was heard.
struct Heard {
    std::string kind;  // "collected" or "paid"
    ResourceData* resource;
    int amount;
    double time;  // game seconds when it was fired
};

/// What every fixture scene holds: the wallet, its pool, the world resources' container and
/// the player's manager.
inline const char* kEconomyObjects = R"([
  {"name": "Economy", "components": [
     {"type": "TestGameplayInstaller",
      "services": ["Economy/Wallet", "Economy/Pool", "Economy/PlayerManager"]}],
   "children": [
     {"name": "Wallet", "components": [
        {"type": "ResourcesManager", "resourcesContainer": "Economy/Resources",
         "_resourcesTemplate": "Templates/Resource"}]},
     {"name": "Pool", "components": [
        {"type": "ResourcesPoolManager", "rootObject": "Economy/Pool"}]},
     {"name": "Resources"},
     {"name": "PlayerManager", "components": [{"type": "PlayerManager"}]}]}
])";

class EconomyWorld : public game_test::GameWorld {
protected:
    explicit EconomyWorld(engine::host::Systems more = engine::host::Systems::None, int width = 540,
                          int height = 960)
        : GameWorld(more, width, height) {
        registry.Register<TestGameplayInstaller>("TestGameplayInstaller");
        BuildOuter();
        bus->Subscribe<VornFramework::Signals::ResourceCollectedSignal>(
            this, [this](const VornFramework::Signals::ResourceCollectedSignal& s) {
                heard.push_back({"collected", s.ResourceData(), s.Amount(), runtime.time().time});
            });
        bus->Subscribe<VornFramework::Signals::ResourcePaidSignal>(
            this, [this](const VornFramework::Signals::ResourcePaidSignal& s) {
                heard.push_back({"paid", s.ResourceData(), s.Amount(), runtime.time().time});
            });

        coin = assets.Get<ResourceData>("Data/Resources/Coin");
        red = assets.Get<ResourceData>("Data/Resources/Red");
        green = assets.Get<ResourceData>("Data/Resources/Green");
    }
    ~EconomyWorld() override {
        bus->TryUnsubscribe<VornFramework::Signals::ResourceCollectedSignal>(this);
        bus->TryUnsubscribe<VornFramework::Signals::ResourcePaidSignal>(this);
    }

    /// Loads a scene of the economy's objects and `objects` (a JSON list of more objects);
    /// `walletFields` adds editor fields to the wallet (a JSON object).
    engine::Scene& Load(const std::string& objects = "[]", const std::string& walletFields = "{}") {
        nlohmann::json file;
        file["objects"] = nlohmann::json::parse(kEconomyObjects);
        file["objects"][0]["children"][0]["components"][0].update(
            nlohmann::json::parse(walletFields));
        for (auto& o : nlohmann::json::parse(objects)) file["objects"].push_back(o);
        scene = &loader->LoadSceneFromJson(file, "Fixture", "Fixture.json", &outer);
        wallet = Get<ResourcesManager>("Economy/Wallet");
        pool = Get<Core::Managers::Pooling::ResourcesPoolManager>("Economy/Pool");
        playerManager =
            Get<VornFramework::Managers::Gameplay::PlayerManager>("Economy/PlayerManager");
        return *scene;
    }

    /// The world resources handed out by the pool now.
    int ResourcesInPlay() const {
        const auto* p = pool->PoolOf({"Templates/Resource"});
        return p ? p->CountUsedItems() : 0;
    }
    std::vector<Heard> HeardOf(const std::string& kind) const {
        std::vector<Heard> out;
        for (auto& h : heard)
            if (h.kind == kind)
                out.push_back(h);
        return out;
    }

    ResourcesManager* wallet = nullptr;
    Core::Managers::Pooling::ResourcesPoolManager* pool = nullptr;
    VornFramework::Managers::Gameplay::PlayerManager* playerManager = nullptr;
    ResourceData* coin = nullptr;
    ResourceData* red = nullptr;
    ResourceData* green = nullptr;
    std::vector<Heard> heard;
};

}  // namespace economy_test
