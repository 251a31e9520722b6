// The cost of the engine's own frame: walking components through their hooks, firing
// signals, and starting routines, with no physics or drawing.
#include <benchmark/benchmark.h>

#include "engine/async/Routine.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Wait.h"
#include "engine/core/Runtime.h"
#include "engine/di/SignalBus.h"
#include "engine/host/FrameHost.h"

namespace {

class Mover : public engine::Component {
public:
    float speed = 1;

protected:
    void OnFrame() override {
        auto p = transform().localPosition();
        p.x += speed * Time().deltaTime;
        transform().SetLocalPosition(p);
    }
    void OnPhysicsStep() override { speed = -speed; }
};

// N objects, each with a moving component and an idle one, stepped at 60 frames a second.
void BM_FrameWithComponents(benchmark::State& state) {
    engine::host::FrameHost host({.systems = engine::host::Systems::None});
    engine::Runtime& runtime = host.runtime();
    engine::Scene& scene = runtime.CreateScene("Bench");
    for (int i = 0; i < state.range(0); ++i) {
        auto& o = scene.CreateObject("o");
        o.AddComponent<Mover>();
        o.AddComponent<engine::Component>();
    }
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

struct Ping {
    int n;
};
struct Listener {
    int sum = 0;
    void OnPing(const Ping& p) { sum += p.n; }
};

void BM_SignalFire(benchmark::State& state) {
    engine::di::SignalBus bus;
    bus.DeclareSignal<Ping>();
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    for (auto& l : listeners) bus.Subscribe<Ping>(&l, &Listener::OnPing);
    for (auto _ : state) bus.Fire(Ping{1});
    benchmark::DoNotOptimize(listeners.front().sum);
}
BENCHMARK(BM_SignalFire)->Arg(1)->Arg(16)->Arg(256);

engine::async::Routine Blink(int& n) {
    for (;;) {
        ++n;
        co_await engine::async::WaitSeconds(0.05);
    }
}

// N routines waiting in game time, resumed as their waits run out.
void BM_RoutinesWaiting(benchmark::State& state) {
    engine::host::FrameHost host({.systems = engine::host::Systems::Routines});
    engine::Runtime& runtime = host.runtime();
    engine::Scene& scene = runtime.CreateScene("Bench");
    int n = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto& o = scene.CreateObject("o");
        (void)engine::async::StartRoutine(o, Blink(n));
    }
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_RoutinesWaiting)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
