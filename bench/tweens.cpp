// One frame of the tween engine at the capacity the game sets at start-up: 800 tweens and
// 125 sequences running at once, on the transforms of 400 objects.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/host/FrameHost.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace tw = engine::tween;

namespace {

struct Crowd {
    engine::host::FrameHost host{{.systems = engine::host::Systems::Tweens, .seed = 3}};
    engine::Runtime& runtime = host.runtime();
    engine::Scene& scene = runtime.CreateScene("Bench");
    tw::TweenManager& tweens = host.tweens();
    std::vector<engine::GameObject*> objects;
    std::vector<float> values = std::vector<float>(200, 0.0f);

    Crowd() {
        tweens.SetCapacity(800, 125);
        for (int i = 0; i < 400; ++i) objects.push_back(&scene.CreateObject("o"));
        // 800 tweens: two per object (a move and a scale or a turn), endless so none ends.
        for (int i = 0; i < 400; ++i) {
            engine::Transform& t = objects[static_cast<size_t>(i)]->transform();
            float len = 0.5f + static_cast<float>(i % 7) * 0.1f;
            tw::LocalMove(t, {static_cast<float>(i % 20), 3, 0}, len)
                .SetEase(tw::Ease::InOutSine)
                .SetLoops(-1, tw::LoopType::Yoyo);
            if (i % 2 == 0)
                tw::Scale(t, 1.2f, len).SetLoops(-1, tw::LoopType::Yoyo);
            else
                tw::LocalRotate(t, {0, 0, -360}, len, tw::RotateMode::FastBeyond360)
                    .SetRelative()
                    .SetEase(tw::Ease::Linear)
                    .SetLoops(-1);
        }
        // 125 sequences of a fade-like value tween joined by a second and a callback.
        for (int i = 0; i < 125; ++i) {
            float* v = &values[static_cast<size_t>(i)];
            engine::GameObject* owner = objects[static_cast<size_t>(i)];
            auto get = [v] { return *v; };
            auto set = [v](float x) { *v = x; };
            tweens.CreateSequence()
                .Append(tweens.To(owner, v, get, set, 1, 0.3f))
                .Join(tweens.To(
                    owner, v + 1, [v] { return v[1]; }, [v](float x) { v[1] = x; }, 1, 0.3f))
                .AppendInterval(0.2f)
                .AppendCallback([v] { v[2] += 1; })
                .Append(tweens.To(owner, v, get, set, 0, 0.3f))
                .SetLoops(-1);
        }
    }
};

void BM_TweenFrame(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) crowd.tweens.Update(1.0f / 60, 1.0f / 60);
    state.counters["tweens"] = static_cast<double>(crowd.tweens.ActiveCount());
}
BENCHMARK(BM_TweenFrame);

// The same through the whole frame loop, which adds the runtime's own passes.
void BM_TweenRuntimeStep(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) crowd.runtime.Step(1.0f / 60);
}
BENCHMARK(BM_TweenRuntimeStep);

}  // namespace

BENCHMARK_MAIN();
