// A zombie handed out by the enemies' pool and given back, as the game does it: the enemies'
// manager spawns the melee zombie from its pool into the enemies' container and sends it
// walking; the zombie asks to be recycled and the manager puts it back in the pool.
//
//   BM_PooledSpawnRelease  each iteration spawns the zombie, runs one frame with it out
//                          (walking, its first frame done long ago), and releases it. The
//                          timed figure is the spawn and the release alone; allocs_per_spawn
//                          counts the heap allocations (calls of the global operator new) made
//                          by the spawn and the release, after a warm-up of a few rounds in
//                          which the pool made its clone and every list reached its size;
//                          allocs_per_frame those of the frame between, for comparison.
//
// This program replaces the global operator new and delete with counting ones over malloc
// and free; nothing else of it differs from the game.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "VornFramework/Managers/Gameplay/Enemies/BaseEnemy.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemiesManager.h"
#include "game/support/EnemyScene.h"
#include "game/support/GameSetup.h"

namespace {
std::atomic<long long> g_allocations{0};

void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    auto a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a))
        return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

using VornFramework::Managers::Gameplay::BaseEnemy;
using VornFramework::Managers::Gameplay::EnemiesManager;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUpRounds = 20;

struct Game : game_test::GameSetup {
    Game() {
        engine::log::SetEnabled(false);  // the pool's lines stay out of the count
        BuildOuter();
        scene =
            &loader->LoadSceneFromJson(game_test::EnemySceneFile(), "Bench", "Bench.json", &outer);
        runtime.Step(kFrame);
        manager = scene->Find("Enemies")->GetComponent<EnemiesManager>();
    }
    ~Game() { engine::log::SetEnabled(true); }

    BaseEnemy* Spawn() { return manager->SpawnEnemy({0, 6, 0}, zombie, false, false); }

    EnemiesManager* manager = nullptr;
    // Named once, as a wave's spawn data names its enemy.
    const engine::content::TemplateRef zombie{game_test::kMeleeZombie};
};

void BM_PooledSpawnRelease(benchmark::State& state) {
    Game game;
    for (int i = 0; i < kWarmUpRounds; ++i) {
        BaseEnemy* enemy = game.Spawn();
        game.runtime.Step(Game::kFrame);
        enemy->RecycleEnemy();
        game.runtime.Step(Game::kFrame);
    }
    long long inSpawns = 0, inFrames = 0;
    bool walked = true;
    for (auto _ : state) {
        long long before = g_allocations.load(std::memory_order_relaxed);
        auto begin = Clock::now();
        BaseEnemy* enemy = game.Spawn();
        long long spawned = g_allocations.load(std::memory_order_relaxed);
        auto between = Clock::now();
        game.runtime.Step(Game::kFrame);
        walked =
            walked && enemy->IsInState(VornFramework::Managers::Gameplay::EnemyStateType::Move);
        long long framed = g_allocations.load(std::memory_order_relaxed);
        auto resumed = Clock::now();
        enemy->RecycleEnemy();
        long long released = g_allocations.load(std::memory_order_relaxed);
        auto end = Clock::now();
        inSpawns += (spawned - before) + (released - framed);
        inFrames += framed - spawned;
        state.SetIterationTime(
            std::chrono::duration<double>((between - begin) + (end - resumed)).count());
    }
    if (!walked)
        state.SkipWithError("a handed-out zombie did not walk");
    auto n = static_cast<double>(state.iterations());
    state.counters["allocs_per_spawn"] = static_cast<double>(inSpawns) / n;
    state.counters["allocs_per_frame"] = static_cast<double>(inFrames) / n;
    state.counters["clones"] =
        static_cast<double>(game.scene->Find("Context/EnemyPool")->childCount());
}
BENCHMARK(BM_PooledSpawnRelease)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
