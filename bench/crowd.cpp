// A crowd of zombie-like actors, built as the game builds an enemy: a body (a rigidbody and
// a solid circle on the enemies' body layer), two trigger areas on children of their own (a
// hit box and an attack range), and the zombie's rig from its template walking on track 0.
// Each shambles along at its own pace.
//
// BM_CrowdFrame: one whole frame without drawing, with the physics world (physics:1) or
// without it (physics:0, the same components with no world to join).
// BM_CrowdRenderPrep: the renderer's work for the same crowd before any pixel is filled
// (finding the cameras, drawables, groups and overlays and putting them in drawing order),
// after a frame that moved and posed everyone.
#include <benchmark/benchmark.h>

#include "Art/ProceduralArt.h"
#include "GameContent.h"
#include "engine/anim/Register.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Runtime.h"
#include "engine/host/EngineContent.h"
#include "engine/host/FrameHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Register.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Register.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/ui/Register.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Walks at a steady velocity: through its body when there is a physics world, else by
// moving its transform every frame.
class Shambler : public engine::Component {
public:
    Vec2 velocity{};

protected:
    void OnFirstFrame() override {
        if (engine::PhysicsWorld::Of(runtime()))
            if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
                body->SetVelocity(velocity);
    }
    void OnFrame() override {
        if (engine::PhysicsWorld::Of(runtime()))
            return;
        Vec3 p = transform().localPosition();
        float dt = Time().deltaTime;
        transform().SetLocalPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
    }
};

class Crowd {
public:
    Crowd(int count, bool withPhysics, bool withRenderer)
        : _host({.systems =
                     engine::host::Systems::Routines | engine::host::Systems::Tweens |
                     engine::host::Systems::Scenes |
                     (withPhysics ? engine::host::Systems::Physics : engine::host::Systems::None) |
                     (withRenderer ? engine::host::Systems::Renderer : engine::host::Systems::None),
                 .window = {.width = 540, .height = 960}}) {
        auto& registry = _host.registry();
        auto& assets = _host.assets();
        engine::host::RegisterEngineContent(registry, assets);
        RegisterGameContent(registry, assets);
        Art::ProceduralArt::Install(_sprites, assets);

        engine::Runtime& runtime = _host.runtime();
        engine::Scene& scene = runtime.CreateScene("Crowd");
        GameObject& camera = scene.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition(Vec3{20, 12, -10});
        camera.AddComponent<engine::render::Camera>().orthographicSize = 14;

        const engine::content::TemplateRef rig{"Templates/Actors/Zombie"};
        for (int i = 0; i < count; ++i) {
            GameObject& zombie = scene.CreateObject("Zombie");
            zombie.SetLayer("EnemyBody");
            zombie.transform().SetPosition(Vec3{float(i % 40), float(i / 40), 0});
            auto& body = zombie.AddComponent<engine::Rigidbody>();
            body.SetGravityScale(0);
            zombie.AddComponent<engine::CircleCollider>().SetRadius(0.3f);
            zombie.AddComponent<Shambler>().velocity = {0.05f * float(i % 7 - 3), -0.4f};

            GameObject& hit = scene.CreateObject("HitArea", &zombie);
            hit.SetLayer("Enemy");
            auto& box = hit.AddComponent<engine::BoxCollider>();
            box.SetTrigger(true);
            box.SetSize({0.6f, 1.4f});
            box.SetOffset({0, 0.7f});

            GameObject& range = scene.CreateObject("AttackRange", &zombie);
            range.SetLayer("EnemyRange");
            auto& reach = range.AddComponent<engine::CircleCollider>();
            reach.SetTrigger(true);
            reach.SetRadius(0.6f);

            GameObject& art = _host.scenes().Instantiate(rig, scene, &zombie);
            if (auto* anim = art.GetComponent<engine::anim::SkeletonAnimation>())
                anim->state().SetAnimation(0, "Walk", true);
        }
        // Everyone has had a first frame and every hook has been tried once.
        for (int i = 0; i < 3; ++i) Step();
    }

    void Step() { _host.Step(1.0f / 60.0f); }
    engine::Runtime& runtime() { return _host.runtime(); }
    engine::render::Renderer& renderer() { return _host.renderer(); }

private:
    engine::render::SpriteCatalogue _sprites;  // before the host: the rigs' sprites live here
    engine::host::FrameHost _host;
};

void BM_CrowdFrame(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), state.range(1) != 0, false);
    for (auto _ : state) crowd.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CrowdFrame)
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->ArgNames({"N", "physics"})
    ->Unit(benchmark::kMillisecond);

void BM_CrowdRenderPrep(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), false, true);
    for (auto _ : state) {
        state.PauseTiming();
        crowd.Step();
        state.ResumeTiming();
        crowd.renderer().PrepareFrame(crowd.runtime());
        benchmark::DoNotOptimize(crowd.renderer().drawOrder().drawables().data());
    }
    state.counters["drawables"] =
        static_cast<double>(crowd.renderer().drawOrder().drawables().size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CrowdRenderPrep)->Arg(100)->Arg(1000)->ArgName("N")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
