// The saved game written the crash-safe way, as the game writes it.
//
//   BM_SaveWrite  the program's own start-up, headless, into the gameplay scene, a second of
//                 frames played and the saved game loaded as the start-up flow loads it (a
//                 first launch, so a new game); then each iteration is one save signal to the
//                 project scope's game state store with the file written at once (what the
//                 game sends when it goes to the background or quits): every persistent
//                 service's record and the header taken, the file's text made, written to a
//                 new file beside the save file, flushed to disk, renamed over it and the
//                 folder flushed. The data folder is a fresh one in the system's temporary
//                 folder, on disk. Counters: bytes, the save file's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "Core/Managers/GameState/GameStateManager.h"
#include "Core/Signals/SaveGameSignal.h"
#include "GameApp.h"
#include "HeadlessRun.h"
#include "ScratchFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace {

using Core::Managers::GameState::GameStateManager;

void BM_SaveWrite(benchmark::State& state) {
    engine::log::SetEnabled(false);
    bench::ScratchFolder data("save");
    {
        GameApp app(bench::GameplayRun(data.path(), 0.02), GameOptions{});
        std::string error;
        if (!app.Start(error))
            throw std::runtime_error("the game did not start: " + error);
        for (int i = 0; i < 50; ++i) app.Frame();
        // The project scope is the start scene's, which stays loaded for the whole run.
        auto* loader = app.runtime().GetSystem<engine::content::SceneLoader>();
        engine::Scene* start = app.runtime().FindScene("Start");
        engine::di::Container* scope = loader && start ? loader->ScopeOf(*start) : nullptr;
        if (!scope)
            throw std::runtime_error("the game has no project scope");
        auto& store = scope->Resolve<GameStateManager>();
        // What the start-up flow does once the services are up (a first launch: a new game).
        store.LoadState();

        const std::filesystem::path file = data.path() / "state.bin";
        // What the game sends when it goes to the background or quits.
        auto& bus = scope->Resolve<engine::di::SignalBus>();
        for (auto _ : state) bus.Fire(Core::Signals::SaveGameSignal{true});
        std::error_code ec;
        auto bytes = std::filesystem::file_size(file, ec);
        if (ec || bytes == 0)
            state.SkipWithError("no save file was written");
        state.counters["bytes"] = static_cast<double>(ec ? 0 : bytes);
    }
    engine::log::SetEnabled(true);
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
