// The cost of ordering the world for drawing: a crowd of rigs, each a root and seven parts,
// either loose or gathered by a sorting group on the root.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace {

void BM_DrawOrderOfRigs(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.CreateScene("Bench");
    bool grouped = state.range(1) != 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto& root = scene.CreateObject("Rig");
        root.transform().SetPosition(engine::Vec3{float(i % 40), float(i / 40) * 0.37f, 0});
        if (grouped)
            root.AddComponent<engine::render::SortingGroup>().sortingLayer = "Characters";
        for (int part = 0; part < 7; ++part) {
            auto& sr =
                scene.CreateObject("Part", &root).AddComponent<engine::render::SpriteRenderer>();
            sr.sortingLayer = "Characters";
            sr.sortingOrder = part;
        }
    }
    engine::render::SortingLayers layers;
    engine::render::DrawOrder order;
    for (auto _ : state) {
        order.Build(runtime.liveComponents(), layers);
        benchmark::DoNotOptimize(order.drawables().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 7);
}
BENCHMARK(BM_DrawOrderOfRigs)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->ArgNames({"rigs", "grouped"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
