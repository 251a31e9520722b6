// The cost of the engine's physics against bare Box2D on the same workload: N zombies, each a
// dynamic body with a solid circle and a trigger circle (its attack range, on a layer that
// sees only walls), walking towards one point on a static wall and piling up against it.
//
//   BM_EngineStep/N    scene objects with Rigidbody, CircleCollider and a walking component,
//                      stepped through the runtime's whole frame (one physics step a frame)
//   BM_RawBox2DStep/N  the same bodies and fixtures driven by bare Box2D calls, with a contact
//                      listener that counts what a game would have to react to
//
// Both run the same number of warm-up steps (the crowd reaches the wall) and then time the
// same number of steps, so the two families measure the same stretch of the same simulation.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/host/FrameHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 150;
constexpr int kTimedSteps = 200;
constexpr float kSpeed = 3.5f;  // 0.07 units a step
constexpr float kBodyRadius = 0.35f;
constexpr float kRangeRadius = 0.6f;
constexpr float kSpacing = 1.0f;
const b2Vec2 kTarget{0, 0};
constexpr float kWallX = 0.5f;  // the wall's centre line; its face is at x = 0
constexpr float kWallHalfHeight = 60;

// Where zombie i starts: a grid to the left of the wall.
b2Vec2 StartOf(int i, int n) {
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    int col = i % columns, row = i / columns;
    float rows = std::ceil(static_cast<float>(n) / static_cast<float>(columns));
    return {-3.0f - static_cast<float>(col) * kSpacing,
            (static_cast<float>(row) - rows / 2) * kSpacing};
}

// Layer bits shared by both families: Default, Enemy, Wall, EnemyRange.
constexpr uint16 kEnemyBit = 1u << 1, kWallBit = 1u << 2, kRangeBit = 1u << 3;

engine::PhysicsSettings Settings() {
    engine::PhysicsSettings s;
    s.layers = engine::PhysicsLayers({"Default", "Enemy", "Wall", "EnemyRange"});
    auto& l = s.layers;
    for (int a = 0; a < l.count(); ++a)
        for (int b = 0; b < l.count(); ++b) l.SetCollision(a, b, false);
    int enemy = l.NameToLayer("Enemy"), wall = l.NameToLayer("Wall");
    l.SetCollision(enemy, enemy, true);
    l.SetCollision(enemy, wall, true);
    l.SetCollision(l.NameToLayer("EnemyRange"), wall, true);
    return s;
}

// --- the engine --------------------------------------------------------------------------

class Walker : public engine::Component {
public:
    engine::Rigidbody* body = nullptr;
    int attacks = 0;

protected:
    void OnPhysicsStep() override {
        engine::Vec2 p = body->position();
        engine::Vec2 d = (engine::Vec2{kTarget.x, kTarget.y} - p).Normalized();
        body->SetVelocity(d * kSpeed);
    }
    void OnTriggerBegin(engine::Collider&) override { ++attacks; }
};

void BM_EngineStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::host::FrameHost host(
        {.systems = engine::host::Systems::Physics, .physics = Settings()});
    engine::Runtime& runtime = host.runtime();
    auto& world = host.physics();
    engine::Scene& scene = runtime.CreateScene("Bench");

    engine::GameObject& wall = scene.CreateObject("Wall");
    wall.SetLayer("Wall");
    wall.transform().SetPosition(engine::Vec2{kWallX, 0});
    wall.AddComponent<engine::BoxCollider>().SetSize({1, 2 * kWallHalfHeight});

    engine::GameObject& container = scene.CreateObject("Enemies");
    std::vector<Walker*> walkers;
    for (int i = 0; i < n; ++i) {
        engine::GameObject& zombie = scene.CreateObject("Zombie", &container);
        zombie.SetActive(false);  // built whole, then enabled once, as a pool hands it out
        zombie.SetLayer("Enemy");
        b2Vec2 at = StartOf(i, n);
        zombie.transform().SetPosition(engine::Vec2{at.x, at.y});
        auto& rb = zombie.AddComponent<engine::Rigidbody>();
        rb.SetGravityScale(0);
        rb.SetFixedRotation(true);
        rb.SetAngularDrag(0);
        zombie.AddComponent<engine::CircleCollider>().SetRadius(kBodyRadius);
        engine::GameObject& range = scene.CreateObject("AttackRange", &zombie);
        range.SetLayer("EnemyRange");
        auto& trigger = range.AddComponent<engine::CircleCollider>();
        trigger.SetRadius(kRangeRadius);
        trigger.SetTrigger(true);
        auto& walker = zombie.AddComponent<Walker>();
        walker.body = &rb;
        walkers.push_back(&walker);
        zombie.SetActive(true);
    }

    for (int i = 0; i < kWarmUpSteps; ++i) runtime.Step(kStep);
    for (auto _ : state) runtime.Step(kStep);

    int attacks = 0;
    for (Walker* w : walkers) attacks += w->attacks;
    state.counters["bodies"] = world.bodyCount();
    state.counters["rangeHits"] = attacks;
}

// --- bare Box2D --------------------------------------------------------------------------

class CountingListener : public b2ContactListener {
public:
    long long begins = 0, ends = 0, rangeHits = 0;
    void BeginContact(b2Contact* c) override {
        ++begins;
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())
            ++rangeHits;
    }
    void EndContact(b2Contact*) override { ++ends; }
};

void BM_RawBox2DStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    b2World world({0, 0});
    world.SetContinuousPhysics(false);
    CountingListener listener;
    world.SetContactListener(&listener);

    {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {kWallX, 0};
        b2Body* wall = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.5f, kWallHalfHeight);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.friction = 0.4f;
        fd.filter.categoryBits = kWallBit;
        fd.filter.maskBits = kEnemyBit | kRangeBit;
        wall->CreateFixture(&fd);
    }

    std::vector<b2Body*> bodies;
    bodies.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = StartOf(i, n);
        def.fixedRotation = true;
        def.gravityScale = 0;
        def.angularDamping = 0;
        b2Body* body = world.CreateBody(&def);

        b2CircleShape solid;
        solid.m_radius = kBodyRadius;
        b2FixtureDef fd;
        fd.shape = &solid;
        fd.density = 1;
        fd.friction = 0.4f;
        fd.filter.categoryBits = kEnemyBit;
        fd.filter.maskBits = kEnemyBit | kWallBit;
        body->CreateFixture(&fd);

        b2CircleShape range;
        range.m_radius = kRangeRadius;
        b2FixtureDef sd;
        sd.shape = &range;
        sd.isSensor = true;
        sd.density = 0;
        sd.filter.categoryBits = kRangeBit;
        sd.filter.maskBits = kWallBit;
        body->CreateFixture(&sd);

        b2MassData md;
        body->GetMassData(&md);
        md.I *= 1.0f / md.mass;
        md.mass = 1;
        body->SetMassData(&md);
        bodies.push_back(body);
    }

    auto step = [&] {
        for (b2Body* b : bodies) {
            b2Vec2 d = kTarget - b->GetPosition();
            float length = d.Length();
            // Rounded as the engine's Vec2::Normalized rounds, so both runs stay identical.
            d = length > 1e-5f ? b2Vec2{d.x / length, d.y / length} : b2Vec2{0, 0};
            b->SetLinearVelocity(kSpeed * d);
        }
        world.Step(kStep, 8, 3);
    };
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    for (auto _ : state) step();

    state.counters["bodies"] = world.GetBodyCount();
    state.counters["rangeHits"] = static_cast<double>(listener.rangeHits);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(250)->Arg(1000)->Arg(4000)->Iterations(kTimedSteps)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_EngineStep)->Apply(Sizes);
BENCHMARK(BM_RawBox2DStep)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
