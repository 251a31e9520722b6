#pragma once
// Enemies in a small fixture scene: the game's own templates and assets, the enemies' manager
// and pool, the wall and its manager, the wallet for the rewards, the machines' updater, and
// frames of a fixed 0.02 s (one physics step each).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Art/ProceduralArt.h"
#include "Core/Managers/Pooling/BulletPoolManager.h"
#include "Core/Managers/Pooling/EnemiesPoolManager.h"
#include "Core/Managers/Pooling/ResourcesPoolManager.h"
#include "Core/StateMachine/StateMachineUpdater.h"
#include "GameContent.h"
#include "Station/WallManager.h"
#include "VornFramework/Gameplay/Encounters/Area.h"
#include "VornFramework/Gameplay/Encounters/PeriodicSpawner.h"
#include "VornFramework/Installers/GameplayStateManagers.h"
#include "VornFramework/Installers/SignalInstaller.h"
#include "VornFramework/Managers/Gameplay/BulletManager.h"
#include "VornFramework/Managers/Gameplay/Enemies/BaseEnemy.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemiesManager.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemyStateManager.h"
#include "VornFramework/Managers/Gameplay/PlayerManager.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
#include "VornFramework/Signals/EnemyKilledSignal.h"
#include "VornFramework/Signals/InitializeWaveModeSignal.h"
#include "engine/anim/Register.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/RunSummary.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/host/EngineContent.h"
#include "engine/host/FrameHost.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Register.h"
#include "engine/render/Register.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/ui/Register.h"

namespace enemies_test {

using VornFramework::Gameplay::Area;
using VornFramework::Gameplay::PeriodicSpawner;
using VornFramework::Managers::Gameplay::BaseEnemy;
using VornFramework::Managers::Gameplay::EnemiesManager;
using VornFramework::Managers::Gameplay::EnemyStateType;

inline const char* kMeleeZombie = "Templates/Enemies/MeleeZombie";
inline const char* kHarmlessZombie = "Templates/Enemies/HarmlessZombie";
inline const char* kTapZombie = "Templates/Enemies/TapZombie";
inline const char* kDistanceZombie = "Templates/Enemies/DistanceZombie";

/// The fixture scene's installer: every component it names as an instance, and a fresh enemy
/// machine for every enemy.
class TestEnemyInstaller : public engine::Component, public engine::content::IInstaller {
public:
    std::vector<engine::Component*> services;

    void Fields(engine::content::FieldVisitor& v) { v.Field("services", services); }
    void InstallBindings(engine::di::Container& container) override {
        using namespace VornFramework::Managers::Gameplay;
        for (engine::Component* c : services) {
            if (auto* u = dynamic_cast<Core::StateMachine::StateMachineUpdater*>(c))
                container.BindInstance(*u);
            else if (auto* w = dynamic_cast<ResourcesManager*>(c))
                container.BindInstance(*w);
            else if (auto* rp = dynamic_cast<Core::Managers::Pooling::ResourcesPoolManager*>(c))
                container.BindInstance(*rp);
            else if (auto* ep = dynamic_cast<Core::Managers::Pooling::EnemiesPoolManager*>(c))
                container.BindInstance(*ep);
            else if (auto* m = dynamic_cast<EnemiesManager*>(c))
                container.BindInstance(*m);
            else if (auto* p = dynamic_cast<PlayerManager*>(c))
                container.BindInstance(*p);
            else if (auto* wall = dynamic_cast<WallManager*>(c))
                container.BindInstance(*wall);
            else if (auto* bp = dynamic_cast<Core::Managers::Pooling::BulletPoolManager*>(c))
                container.BindInstance(*bp);
            else if (auto* b = dynamic_cast<BulletManager*>(c))
                container.BindInstance(*b);
            else
                ADD_FAILURE() << "no binding for " << c->gameObject().Path();
        }
        VornFramework::Installers::InstallGameplayStateManagers(container);
    }
};

/// What every fixture scene holds: the services, a wall of 40 points along y = -2.5 (9 wide)
/// and the enemies' manager sending enemies to (0, -4).
inline const char* kEnemyObjects = R"([
  {"name": "Context", "components": [
     {"type": "TestEnemyInstaller",
      "services": ["Context/Updater", "Context/Wallet", "Context/ResourcePool",
                   "Context/EnemyPool", "Enemies", "Context/PlayerManager", "WallManager",
                   "Context/BulletPool", "Context/Bullets"]}],
   "children": [
     {"name": "Updater", "components": [{"type": "StateMachineUpdater"}]},
     {"name": "Wallet", "components": [
        {"type": "ResourcesManager", "resourcesContainer": "Context/Resources",
         "_resourcesTemplate": "Templates/Resource"}]},
     {"name": "ResourcePool", "components": [
        {"type": "ResourcesPoolManager", "rootObject": "Context/ResourcePool"}]},
     {"name": "EnemyPool", "components": [
        {"type": "EnemiesPoolManager", "rootObject": "Context/EnemyPool"}]},
     {"name": "Resources"},
     {"name": "PlayerManager", "components": [{"type": "PlayerManager"}]},
     {"name": "BulletPool", "components": [
        {"type": "BulletPoolManager", "rootObject": "Context/BulletPool"}]},
     {"name": "Bullets", "components": [
        {"type": "BulletManager", "bulletContainer": "Context/Bullets"}]}]},
  {"name": "WallManager", "components": [
     {"type": "WallManager", "_startWallHealth": 40, "_startRepairCost": 20,
      "resource": "Data/Resources/Red"}]},
  {"name": "Wall", "layer": "Wall", "transform": {"position": [0, -2.5, 0]}, "components": [
     {"type": "Rigidbody", "bodyType": "Static"},
     {"type": "BoxCollider", "size": [9, 0.6], "offset": [0, 0.3]}]},
  {"name": "Enemies", "components": [
     {"type": "EnemiesManager", "enemyContainer": "Enemies/Container",
      "enemyFollowTarget": "Enemies/FollowTarget"}],
   "children": [{"name": "Container"},
                {"name": "FollowTarget", "transform": {"position": [0, -4, 0]}}]}
])";

class EnemyWorld : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    explicit EnemyWorld(engine::host::Systems more = engine::host::Systems::None)
        : host({.systems = engine::host::Systems::Physics | engine::host::Systems::Routines |
                           engine::host::Systems::Tweens | engine::host::Systems::Scenes | more,
                .seed = 11,
                .window = {.width = 540, .height = 960}}) {
        engine::host::RegisterEngineContent(registry, assets);
        RegisterGameContent(registry, assets);
        registry.Register<TestEnemyInstaller>("TestEnemyInstaller");
        assets.SetLayerNames(&host.physics().layers());
        Art::ProceduralArt::Install(sprites, assets);

        outer.BindInstance(runtime);
        outer.BindInstance(*loader);
        outer.BindInstance(summary);
        VornFramework::Installers::SignalInstaller::Install(outer);
        outer.Build();
        bus = &outer.Resolve<engine::di::SignalBus>();
        bus->Subscribe<VornFramework::Signals::InitializeWaveModeSignal>(
            this, [this](const VornFramework::Signals::InitializeWaveModeSignal& s) {
                waves.push_back(s.Wave());
            });
        bus->Subscribe<VornFramework::Signals::EnemyKilledSignal>(
            this, [this](const VornFramework::Signals::EnemyKilledSignal&) { ++kills; });
    }
    ~EnemyWorld() override {
        bus->TryUnsubscribe<VornFramework::Signals::InitializeWaveModeSignal>(this);
        bus->TryUnsubscribe<VornFramework::Signals::EnemyKilledSignal>(this);
    }

    /// Loads the fixture's objects and `objects` (a JSON list of more objects).
    engine::Scene& Load(const std::string& objects = "[]") {
        nlohmann::json file;
        file["objects"] = nlohmann::json::parse(kEnemyObjects);
        for (auto& o : nlohmann::json::parse(objects)) file["objects"].push_back(o);
        scene = &loader->LoadSceneFromJson(file, "Fixture", "Fixture.json", &outer);
        manager = Get<EnemiesManager>("Enemies");
        wall = Get<WallManager>("WallManager");
        pool = Get<Core::Managers::Pooling::EnemiesPoolManager>("Context/EnemyPool");
        return *scene;
    }

    template <class T>
    T* Get(const std::string& path) const {
        engine::GameObject* o = scene->Find(path);
        EXPECT_NE(o, nullptr) << path;
        T* c = o ? o->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return c;
    }

    BaseEnemy* Spawn(const char* templ, engine::Vec3 at, bool randomScale = false,
                     bool boss = false) {
        return manager->SpawnEnemy({at.x, at.y, at.z}, {templ}, randomScale, boss);
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(kStep);
    }
    /// Runs frames until `seconds` more have passed.
    void Step(double seconds) { Steps(static_cast<int>(seconds / kStep + 0.5)); }
    double Now() const { return runtime.time().time; }

    /// Enemies of `templ` handed out now.
    int InPlay(const char* templ) const {
        const auto* p = pool->PoolOf({templ});
        return p ? p->CountUsedItems() : 0;
    }
    /// The enemies of `templ` handed out now, in slot order.
    std::vector<BaseEnemy*> Active(const char* templ) const {
        std::vector<BaseEnemy*> out;
        if (const auto* p = pool->PoolOf({templ}))
            for (const auto& slot : p->Slots())
                if (slot.Used())
                    out.push_back(slot.Item->GetComponent<BaseEnemy>());
        return out;
    }

    engine::log::Capture capture;
    engine::RunSummary summary;
    // Declared before the host: the scene's services refer to these to the end.
    engine::render::SpriteCatalogue sprites;
    engine::di::Container outer;
    engine::host::FrameHost host;
    engine::Runtime& runtime = host.runtime();
    engine::content::ComponentRegistry& registry = host.registry();
    engine::content::AssetDatabase& assets = host.assets();
    engine::content::SceneLoader* loader = &host.scenes();
    engine::di::SignalBus* bus = nullptr;
    engine::Scene* scene = nullptr;
    EnemiesManager* manager = nullptr;
    WallManager* wall = nullptr;
    Core::Managers::Pooling::EnemiesPoolManager* pool = nullptr;
    std::vector<int> waves;
    int kills = 0;
};

}  // namespace enemies_test
