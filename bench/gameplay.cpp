// A whole gameplay frame against the bare Box2D step of the same bodies.
//
//   BM_GameplayFrame/N  the game's own zombies (the melee template: rig, skeleton animator,
//                       body, hit area, attack range, state machine) spawned by the enemies'
//                       manager in a crowd above the wall, walking to the follow target and
//                       attacking the wall once their range touches it; the player behind the
//                       wall with its pistol and the flame-thrower handed over as the game
//                       hands it, both searching for targets, turning to them and firing; and
//                       world resources lying about beyond the player's reach; the gameplay
//                       camera's view, following the player at the gameplay scene's size.
//                       Each iteration is one frame of 0.02 s (one physics step, every
//                       component, routines, tweens; nothing drawn)
//   BM_RawBox2DStep/N   the same bodies and fixtures, filtered by the same layer matrix, in a
//                       bare Box2D world with continuous collision off: each step drives the
//                       walkers at the melee template's speed and stops those whose range
//                       touches the wall, as the game does, and keeps two bullets flying
//                       from the player
//
// Both run the same warm-up (the front of the crowd reaches the wall) before the timed steps.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "VornFramework/Data/ResourceData.h"
#include "VornFramework/Data/Scenes.h"
#include "VornFramework/Gameplay/Weapons/Weapon.h"
#include "VornFramework/Gameplay/Weapons/WeaponData.h"
#include "VornFramework/Gameplay/Weapons/WeaponManager.h"
#include "VornFramework/Managers/Gameplay/Enemies/BaseEnemy.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemiesManager.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/JsonParse.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/physics/PhysicsSettings.h"
#include "game/support/EnemyScene.h"
#include "game/support/GameSetup.h"

namespace {

using VornFramework::Managers::Gameplay::BaseEnemy;
using VornFramework::Managers::Gameplay::EnemiesManager;

constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 150;
constexpr int kTimedSteps = 200;
constexpr int kResources = 200;
constexpr float kSpacing = 0.7f;
constexpr int kColumns = 13;
const b2Vec2 kTarget{0, -4};
const b2Vec2 kPlayerAt{0, -3.5f};

// Where zombie i starts: rows of 13 from just above the wall upwards.
b2Vec2 StartOf(int i) {
    int col = i % kColumns, row = i / kColumns;
    return {(static_cast<float>(col) - (kColumns - 1) / 2.0f) * kSpacing,
            0.5f + static_cast<float>(row) * kSpacing};
}
// Resources lie in two fields left and right of the station, more than the player's pick-up
// radius (8) away from it.
b2Vec2 ResourceAt(int i) {
    float side = i % 2 ? 1.0f : -1.0f;
    int k = i / 2;
    return {side * (9.0f + static_cast<float>(k % 10) * 0.4f),
            -4.0f + static_cast<float>(k / 10) * 0.4f};
}

// --- the game ------------------------------------------------------------------------------

nlohmann::json ReadAsset(const std::string& path) {
    engine::FileReadError error;
    auto text =
        engine::ReadWholeFile(std::filesystem::path(engine::build::kAssetsDir) / path, error);
    return engine::ParseJsonOrDiscarded(text ? *text : std::string());
}

// The size of the gameplay scene's shot that follows the player, which is what the main camera
// shows during play (the camera's own default when the scene names none).
float GameplayViewSize() {
    constexpr float kCameraDefault = 5.0f;
    std::vector<nlohmann::json> objects;
    nlohmann::json scene = ReadAsset(std::string("Scenes/") +
                                     std::string(VornFramework::Data::Scenes::Gameplay) + ".json");
    if (scene.is_object() && scene.contains("objects") && scene["objects"].is_array())
        objects.assign(scene["objects"].begin(), scene["objects"].end());
    while (!objects.empty()) {
        nlohmann::json o = std::move(objects.back());
        objects.pop_back();
        if (!o.is_object())
            continue;
        for (const auto& c : o.value("components", nlohmann::json::array()))
            if (c.is_object() && c.value("type", "") == "VirtualCamera" &&
                c.value("follow", "") == "Player")
                return c.value("orthographicSize", kCameraDefault);
        for (const auto& child : o.value("children", nlohmann::json::array()))
            objects.push_back(child);
    }
    return kCameraDefault;
}

// The player with its weapons, and the main camera with its brain and the shot that follows
// the player, as the gameplay scene has them.
std::string PlayerObjects() {
    const float size = GameplayViewSize();
    nlohmann::json objects = nlohmann::json::parse(R"([
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, -3.5, -10]},
   "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
  {"name": "PlayerShot", "components": [
     {"type": "VirtualCamera", "camera": "Main Camera", "priority": 10, "follow": "Player"}]},
  {"name": "Weapons", "components": [{"type": "WeaponManager"}]},
  {"name": "Player", "template": "Templates/Player", "transform": {"position": [0, -3.5, 0]}}
])");
    objects[0]["components"][0]["orthographicSize"] = size;
    objects[1]["components"][0]["orthographicSize"] = size;
    return objects.dump();
}

struct Game : game_test::GameSetup {
    Game() : GameSetup(engine::host::Systems::Input, 540, 960, 1) {
        engine::log::SetEnabled(false);  // the pool's and the wallet's lines stay out of timings
        BuildOuter();
        scene = &loader->LoadSceneFromJson(game_test::EnemySceneFile(PlayerObjects(), 1000000),
                                           "Bench", "Bench.json", &outer);
    }
    ~Game() { engine::log::SetEnabled(true); }
};

void BM_GameplayFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Game game;
    engine::Runtime& runtime = game.runtime;
    runtime.Step(kStep);
    // The second weapon, handed over as a pay-in circle's unlock does.
    auto* flame = game.assets.Get<VornFramework::Gameplay::WeaponData>("Data/Weapons/FlameThrower");
    game.scene->Find("Weapons")
        ->GetComponent<VornFramework::Gameplay::WeaponManager>()
        ->GivePlayerWeapon(flame);
    auto* manager = game.scene->Find("Enemies")->GetComponent<EnemiesManager>();
    for (int i = 0; i < n; ++i) {
        b2Vec2 at = StartOf(i);
        BaseEnemy* enemy =
            manager->SpawnEnemy({at.x, at.y, 0}, {game_test::kMeleeZombie}, false, false);
        // One speed for all, as in the bare world.
        enemy->SetEnemyActionSpeedModifier(1.0f);
    }
    auto* wallet = game.scene->Find("Context/Wallet")
                       ->GetComponent<VornFramework::Managers::Gameplay::ResourcesManager>();
    auto* coin = game.assets.Get<VornFramework::Data::ResourceData>("Data/Resources/Coin");
    for (int i = 0; i < kResources; ++i) {
        b2Vec2 at = ResourceAt(i);
        wallet->SpawnResource({at.x, at.y, 0}, coin, false);
    }
    for (int i = 0; i < kWarmUpSteps; ++i) runtime.Step(kStep);
    for (auto _ : state) runtime.Step(kStep);

    int attacking = 0, walking = 0;
    engine::GameObject* container = game.scene->Find("Enemies/Container");
    for (int i = 0; i < container->childCount(); ++i)
        if (auto* e = container->GetChild(i).GetComponent<BaseEnemy>()) {
            using VornFramework::Managers::Gameplay::EnemyStateType;
            attacking += e->IsInState(EnemyStateType::Attack);
            walking += e->IsInState(EnemyStateType::Move);
        }
    int armed = 0;
    for (auto* w :
         game.scene->Find("Player")->GetComponentsInChildren<VornFramework::Gameplay::Weapon>())
        armed += !w->isSlotEmpty();
    state.counters["bodies"] = game.physics().bodyCount();
    state.counters["attacking"] = attacking;
    state.counters["walking"] = walking;
    state.counters["weapons"] = armed;
    state.counters["killed"] = game.summary.data().value("enemies_killed", 0.0);
}

// --- bare Box2D --------------------------------------------------------------------------

// The walking speed the melee template gives its zombies, so the bare walkers move as the
// game's do (the enemy's own default when the template names none).
float TemplateSpeed() {
    constexpr float kEnemyDefault = 4.0f;
    nlohmann::json json = ReadAsset(std::string(game_test::kMeleeZombie) + ".json");
    if (json.is_object() && json.contains("components"))
        for (const auto& c : json["components"])
            if (c.value("type", "") == "MeleeEnemy")
                return c.value("enemySpeed", kEnemyDefault);
    return kEnemyDefault;
}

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
         wallBits = raw.Of("Wall"), resource = raw.Of("Resource"), player = raw.Of("Player"),
         bullet = raw.Of("Bullet");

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
    // A dynamic body as the game's actors have them: no turning, no gravity.
    auto walker = [&world](b2Vec2 at, bool allowSleep, bool isBullet) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = at;
        def.fixedRotation = true;
        def.gravityScale = 0;
        def.allowSleep = allowSleep;
        def.bullet = isBullet;
        return world.CreateBody(&def);
    };
    auto setMass = [](b2Body* b, float mass) {
        b2MassData md;
        b->GetMassData(&md);
        md.I *= mass / md.mass;
        md.mass = mass;
        b->SetMassData(&md);
    };
    {
        // The player, awake for good, with the flame-thrower's reach at its full length on its
        // body, pointing up into the crowd.
        b2Body* p = walker(kPlayerAt, false, false);
        b2CircleShape solid;
        solid.m_radius = 0.3f;
        solid.m_p = {0, 0.3f};
        fixture(p, solid, player, false, 1);
        b2PolygonShape reach;
        reach.SetAsBox(0.6f, 1.9f, {-0.2f, 3.35f}, 0);
        fixture(p, reach, bullet, true, 0);
        setMass(p, 30);
    }
    // The pistol's shots: two in flight at any time, each sent up again from the muzzle when
    // its life is over.
    constexpr float kBulletSpeed = 14;
    constexpr int kBulletLife = 43;  // steps: twice the 6 units of range at 14 units a second
    std::vector<b2Body*> bullets;
    for (int i = 0; i < 2; ++i) {
        b2Body* b = walker({0, 0}, false, true);
        b2CircleShape c;
        c.m_radius = 0.08f;
        fixture(b, c, bullet, true, 1);
        bullets.push_back(b);
    }
    auto launch = [&](int steps) {
        for (size_t i = 0; i < bullets.size(); ++i)
            if ((steps + static_cast<int>(i) * kBulletLife / 2) % kBulletLife == 0) {
                bullets[i]->SetTransform(kPlayerAt + b2Vec2{0.2f, 0.6f}, 0);
                bullets[i]->SetLinearVelocity({0, kBulletSpeed});
            }
    };
    std::vector<b2Body*> bodies;
    for (int i = 0; i < n; ++i) {
        b2Body* b = walker(StartOf(i), true, false);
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
        setMass(b, 1);
        bodies.push_back(b);
    }

    const float speed = TemplateSpeed();
    int steps = 0;
    auto step = [&] {
        launch(steps++);
        for (b2Body* b : bodies) {
            if (listener.attacking.count(b))
                continue;
            b2Vec2 d = kTarget - b->GetPosition();
            float length = d.Length();
            d = length > 1e-5f ? b2Vec2{d.x / length, d.y / length} : b2Vec2{0, 0};
            b->SetLinearVelocity(speed * d);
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
    b->Arg(250)->Arg(1000)->Arg(4000)->Iterations(kTimedSteps)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_GameplayFrame)->Apply(Sizes);
BENCHMARK(BM_RawBox2DStep)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
