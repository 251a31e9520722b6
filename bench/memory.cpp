// Peak memory of a headless run holding a crowd of zombies.
//
//   BM_PeakMemory/N  the program's own start-up, headless, with fixed frames of 0.02 s, into
//                    the gameplay scene (as `--scene Gameplay-Demo`), then N melee zombies
//                    spawned by the scene's enemies' manager in a crowd above the wall, all
//                    walking to the station, and 100 frames run (drawn, the wall attacked).
//                    Counters: peak_MB, the process's peak resident memory (VmHWM) at the end;
//                    start_MB, the same just before the crowd was spawned; rss_MB, the
//                    resident memory at the end; zombies, those out of the pool at the end.
//
// The peak is the whole process's, so this program holds this one benchmark and it runs once.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "GameApp.h"
#include "HeadlessRun.h"
#include "ScratchFolder.h"
#include "VornFramework/Managers/Gameplay/Enemies/BaseEnemy.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemiesManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/ResidentMemory.h"
#include "game/support/EnemyScene.h"

namespace {

using VornFramework::Managers::Gameplay::BaseEnemy;
using VornFramework::Managers::Gameplay::EnemiesManager;

constexpr int kFrames = 100;
constexpr int kColumns = 25;
constexpr float kSpacing = 0.7f;

// The process's resident memory in megabytes: its peak (VmHWM) or now (VmRSS).
double PeakMegabytes() {
    auto memory = engine::platform::ReadResidentMemory();
    if (!memory)
        throw std::runtime_error("this system does not say how much memory the process holds");
    return static_cast<double>(memory->peakKb) / 1024.0;
}
double CurrentMegabytes() {
    auto memory = engine::platform::ReadResidentMemory();
    return memory ? static_cast<double>(memory->currentKb) / 1024.0 : 0.0;
}

void BM_PeakMemory(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::log::SetEnabled(false);
    bench::ScratchFolder data("memory");
    for (auto _ : state) {
        GameApp app(bench::GameplayRun(data.path(), 0.02), GameOptions{});
        std::string error;
        if (!app.Start(error) || !app.Frame())
            throw std::runtime_error("the game did not start: " + error);
        state.counters["start_MB"] = PeakMegabytes();

        engine::Scene* scene = app.runtime().FindScene(bench::kGameplayScene);
        engine::GameObject* enemies = scene ? scene->Find("Enemies") : nullptr;
        auto* manager = enemies ? enemies->GetComponent<EnemiesManager>() : nullptr;
        if (!manager)
            throw std::runtime_error("the gameplay scene has no enemies' manager");
        for (int i = 0; i < n; ++i) {
            float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kSpacing;
            float y = 4.0f + static_cast<float>(i / kColumns) * kSpacing;
            if (!manager->SpawnEnemy({x, y, 0}, {game_test::kMeleeZombie}, false, false))
                throw std::runtime_error("a zombie could not be spawned");
        }
        for (int i = 0; i < kFrames; ++i) app.Frame();

        state.counters["peak_MB"] = PeakMegabytes();
        state.counters["rss_MB"] = CurrentMegabytes();
        int out = 0;
        engine::GameObject* container = scene->Find("Enemies/Container");
        for (int i = 0; container && i < container->childCount(); ++i)
            out += container->GetChild(i).activeInHierarchy() &&
                   container->GetChild(i).GetComponent<BaseEnemy>() != nullptr;
        state.counters["zombies"] = out;
    }
    engine::log::SetEnabled(true);
}
BENCHMARK(BM_PeakMemory)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
