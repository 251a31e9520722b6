// A whole gameplay frame against the bare Box2D step of the same bodies.
//
//   BM_GameplayFrame/N  the game's own zombies (the melee template: rig, skeleton animator,
//                       body, hit area, attack range, state machine) spawned by the enemies'
//                       manager in a crowd above the wall, walking to the follow target and
//                       attacking the wall once their range touches it, with world resources
//                       lying about; each iteration is one frame of 0.02 s (one physics
//                       step, every component, routines, tweens; nothing drawn)
//   BM_RawBox2DStep/N   the same bodies and fixtures, filtered by the same layer matrix, in a
//                       bare Box2D world with continuous collision off: each step drives the
//                       walkers and stops those whose range touches the wall, as the game does
//
// Both run the same warm-up (the front of the crowd reaches the wall) before the timed steps.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "Art/ProceduralArt.h"
#include "Core/Managers/Pooling/EnemiesPoolManager.h"
#include "Core/Managers/Pooling/ResourcesPoolManager.h"
#include "Core/StateMachine/StateMachineUpdater.h"
#include "GameContent.h"
#include "Station/WallManager.h"
#include "VornFramework/Data/ResourceData.h"
#include "VornFramework/Installers/GameplayStateManagers.h"
#include "VornFramework/Installers/SignalInstaller.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemiesManager.h"
#include "VornFramework/Managers/Gameplay/PlayerManager.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
#include "engine/anim/Register.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/RunSummary.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/host/FrameHost.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Register.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Register.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/ui/Register.h"

namespace {

using VornFramework::Managers::Gameplay::BaseEnemy;
using VornFramework::Managers::Gameplay::EnemiesManager;

constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 150;
constexpr int kTimedSteps = 200;
constexpr int kResources = 200;
constexpr float kSpeed = 4.0f;
constexpr float kSpacing = 0.7f;
constexpr int kColumns = 13;
const b2Vec2 kTarget{0, -4};

// Where zombie i starts: rows of 13 from just above the wall upwards.
b2Vec2 StartOf(int i) {
    int col = i % kColumns, row = i / kColumns;
    return {(static_cast<float>(col) - (kColumns - 1) / 2.0f) * kSpacing,
            0.5f + static_cast<float>(row) * kSpacing};
}
b2Vec2 ResourceAt(int i) {
    return {-4.0f + static_cast<float>(i % 20) * 0.4f, -1.0f - static_cast<float>(i / 20) * 0.1f};
}

// --- the game ------------------------------------------------------------------------------

class BenchInstaller : public engine::Component, public engine::content::IInstaller {
public:
    std::vector<engine::Component*> services;
    void Fields(engine::content::FieldVisitor& v) { v.Field("services", services); }
    void InstallBindings(engine::di::Container& c) override {
        using namespace VornFramework::Managers::Gameplay;
        for (engine::Component* s : services) {
            if (auto* u = dynamic_cast<Core::StateMachine::StateMachineUpdater*>(s))
                c.BindInstance(*u);
            else if (auto* w = dynamic_cast<ResourcesManager*>(s))
                c.BindInstance(*w);
            else if (auto* rp = dynamic_cast<Core::Managers::Pooling::ResourcesPoolManager*>(s))
                c.BindInstance(*rp);
            else if (auto* ep = dynamic_cast<Core::Managers::Pooling::EnemiesPoolManager*>(s))
                c.BindInstance(*ep);
            else if (auto* m = dynamic_cast<EnemiesManager*>(s))
                c.BindInstance(*m);
            else if (auto* p = dynamic_cast<PlayerManager*>(s))
                c.BindInstance(*p);
            else if (auto* wall = dynamic_cast<WallManager*>(s))
                c.BindInstance(*wall);
        }
        VornFramework::Installers::InstallGameplayStateManagers(c);
    }
};

const char* kScene = R"({"objects": [
  {"name": "Context", "components": [
     {"type": "BenchInstaller",
      "services": ["Context/Updater", "Context/Wallet", "Context/ResourcePool",
                   "Context/EnemyPool", "Enemies", "Context/PlayerManager", "WallManager"]}],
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
     {"name": "PlayerManager", "components": [{"type": "PlayerManager"}]}]},
  {"name": "WallManager", "components": [
     {"type": "WallManager", "_startWallHealth": 1000000, "resource": "Data/Resources/Red"}]},
  {"name": "Wall", "layer": "Wall", "transform": {"position": [0, -2.5, 0]}, "components": [
     {"type": "Rigidbody", "bodyType": "Static"},
     {"type": "BoxCollider", "size": [9, 0.6], "offset": [0, 0.3]}]},
  {"name": "Enemies", "components": [
     {"type": "EnemiesManager", "enemyContainer": "Enemies/Container",
      "enemyFollowTarget": "Enemies/FollowTarget"}],
   "children": [{"name": "Container"},
                {"name": "FollowTarget", "transform": {"position": [0, -4, 0]}}]}
]})";

struct Game {
    engine::log::Capture quiet;  // the pool's and the wallet's lines stay out of the timings
    engine::RunSummary summary;
    engine::render::SpriteCatalogue sprites;
    engine::di::Container outer;
    engine::host::FrameHost host{
        {.systems = engine::host::Systems::Physics | engine::host::Systems::Routines |
                    engine::host::Systems::Tweens | engine::host::Systems::Scenes |
                    engine::host::Systems::Input,
         .seed = 1}};
    engine::Scene* scene = nullptr;

    Game() {
        engine::log::SetEnabled(false);
        auto& registry = host.registry();
        auto& assets = host.assets();
        engine::RegisterPhysicsComponents(registry);
        engine::render::RegisterRenderComponents(registry);
        engine::ui::RegisterUiComponents(registry);
        engine::anim::RegisterAnimComponents(registry);
        engine::anim::RegisterAnimAssets(assets);
        RegisterGameContent(registry, assets);
        registry.Register<BenchInstaller>("BenchInstaller");
        assets.SetLayerNames(&host.physics().layers());
        Art::ProceduralArt::Install(sprites, assets);
        outer.BindInstance(host.runtime());
        outer.BindInstance(host.scenes());
        outer.BindInstance(summary);
        VornFramework::Installers::SignalInstaller::Install(outer);
        outer.Build();
        scene = &host.scenes().LoadSceneFromJson(nlohmann::json::parse(kScene), "Bench",
                                                 "Bench.json", &outer);
    }
    ~Game() { engine::log::SetEnabled(true); }
};

void BM_GameplayFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Game game;
    engine::Runtime& runtime = game.host.runtime();
    runtime.Step(kStep);
    auto* manager = game.scene->Find("Enemies")->GetComponent<EnemiesManager>();
    for (int i = 0; i < n; ++i) {
        b2Vec2 at = StartOf(i);
        BaseEnemy* enemy =
            manager->SpawnEnemy({at.x, at.y, 0}, {"Templates/Enemies/MeleeZombie"}, false, false);
        // One speed for all, as in the bare world.
        enemy->SetEnemyActionSpeedModifier(1.0f);
    }
    auto* wallet = game.scene->Find("Context/Wallet")
                       ->GetComponent<VornFramework::Managers::Gameplay::ResourcesManager>();
    auto* coin = game.host.assets().Get<VornFramework::Data::ResourceData>("Data/Resources/Coin");
    for (int i = 0; i < kResources; ++i) {
        b2Vec2 at = ResourceAt(i);
        wallet->SpawnResource({at.x, at.y, 0}, coin, false);
    }
    for (int i = 0; i < kWarmUpSteps; ++i) runtime.Step(kStep);
    for (auto _ : state) runtime.Step(kStep);

    int attacking = 0;
    engine::GameObject* container = game.scene->Find("Enemies/Container");
    for (int i = 0; i < container->childCount(); ++i)
        if (auto* e = container->GetChild(i).GetComponent<BaseEnemy>())
            attacking += e->IsInState(VornFramework::Managers::Gameplay::EnemyStateType::Attack);
    state.counters["bodies"] = game.host.physics().bodyCount();
    state.counters["attacking"] = attacking;
}

// --- bare Box2D --------------------------------------------------------------------------

struct Bits {
    uint16 category, mask;
};

struct RawWorld {
    engine::PhysicsLayers layers;
    Bits Of(const char* layer) const {
        int l = layers.NameToLayer(layer);
        return {static_cast<uint16>(1u << l), static_cast<uint16>(layers.CollisionMask(l))};
    }
};

class StopAtTheWall : public b2ContactListener {
public:
    uint16 rangeBit = 0, wallBit = 0;
    std::unordered_set<b2Body*> attacking;
    void BeginContact(b2Contact* c) override {
        b2Fixture* a = c->GetFixtureA();
        b2Fixture* b = c->GetFixtureB();
        if (a->GetFilterData().categoryBits == wallBit)
            std::swap(a, b);
        if (a->GetFilterData().categoryBits == rangeBit &&
            b->GetFilterData().categoryBits == wallBit)
            attacking.insert(a->GetBody());
    }
};

void BM_RawBox2DStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // The project's own layers and matrix.
    engine::host::FrameHost settingsHost({.systems = engine::host::Systems::None});
    RawWorld raw{engine::PhysicsSettings::Load(settingsHost.assets()).layers};
    Bits body = raw.Of("EnemyBody"), hit = raw.Of("Enemy"), range = raw.Of("EnemyRange"),
         wallBits = raw.Of("Wall"), resource = raw.Of("Resource");

    b2World world({0, 0});
    world.SetContinuousPhysics(false);
    StopAtTheWall listener;
    listener.rangeBit = range.category;
    listener.wallBit = wallBits.category;
    world.SetContactListener(&listener);

    auto fixture = [](b2Body* b, const b2Shape& shape, Bits bits, bool sensor, float density) {
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.isSensor = sensor;
        fd.density = density;
        fd.friction = 0.4f;
        fd.filter.categoryBits = bits.category;
        fd.filter.maskBits = bits.mask;
        b->CreateFixture(&fd);
    };
    {
        b2BodyDef def;
        def.position = {0, -2.5f};
        b2Body* wall = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(4.5f, 0.3f, {0, 0.3f}, 0);
        fixture(wall, box, wallBits, false, 0);
    }
    for (int i = 0; i < kResources; ++i) {
        b2BodyDef def;
        def.position = ResourceAt(i);
        b2Body* r = world.CreateBody(&def);
        b2CircleShape c;
        c.m_radius = 0.25f;
        fixture(r, c, resource, true, 0);
    }
    std::vector<b2Body*> bodies;
    for (int i = 0; i < n; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = StartOf(i);
        def.fixedRotation = true;
        def.gravityScale = 0;
        b2Body* b = world.CreateBody(&def);
        b2CircleShape solid;
        solid.m_radius = 0.28f;
        solid.m_p = {0, 0.15f};
        fixture(b, solid, body, false, 1);
        b2PolygonShape box;
        box.SetAsBox(0.35f, 0.5f, {0, 0.5f}, 0);
        fixture(b, box, hit, true, 0);
        b2CircleShape reach;
        reach.m_radius = 0.42f;
        reach.m_p = {0, 0.05f};
        fixture(b, reach, range, true, 0);
        b2MassData md;
        b->GetMassData(&md);
        md.I *= 1.0f / md.mass;
        md.mass = 1;
        b->SetMassData(&md);
        bodies.push_back(b);
    }

    auto step = [&] {
        for (b2Body* b : bodies) {
            if (listener.attacking.count(b))
                continue;
            b2Vec2 d = kTarget - b->GetPosition();
            float length = d.Length();
            d = length > 1e-5f ? b2Vec2{d.x / length, d.y / length} : b2Vec2{0, 0};
            b->SetLinearVelocity(kSpeed * d);
        }
        world.Step(kStep, 8, 3);
        for (b2Body* b : listener.attacking) b->SetLinearVelocity({0, 0});
    };
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    for (auto _ : state) step();
    state.counters["bodies"] = world.GetBodyCount();
    state.counters["attacking"] = static_cast<double>(listener.attacking.size());
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(4000)->Iterations(kTimedSteps)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_GameplayFrame)->Apply(Sizes);
BENCHMARK(BM_RawBox2DStep)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
