// Start-up to the first gameplay frame, beside a bare program that does only what no game can
// skip: start SDL, open the same window and renderer, read the same files.
//
//   BM_StartUpAgainstBare  each iteration runs, one after the other in this process:
//     the game  the program's own start-up, headless (SDL's offscreen video, no sound device)
//               with the log off as in a release build, in a fresh data folder (a first
//               launch), loading the gameplay scene as `--scene Gameplay-Demo` does, up to
//               the end of its first frame (drawn);
//     the bare  SDL started with the same subsystems, the engine's window and renderer opened
//               with the same options, every file the game's start-up opened for reading read
//               whole into memory once, and one frame cleared and presented.
//   The game's start-up is the timed figure; the counters hold both means (ms), their ratio,
//   the median of the ratios of each start-up to the bare one after it, and the files and
//   bytes read. Shutting down is not timed, for either.
//
// The files are those the game itself opens during its start-up: this program stands in front
// of the C library's fopen and notes every regular file opened for reading while the game
// starts (scenes, templates, data assets, sounds, fonts, images), so the bare program reads
// exactly that list whatever the game comes to load.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameApp.h"
#include "HeadlessRun.h"
#include "ScratchFolder.h"
#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace {

// --- the files a start-up opens ------------------------------------------------------------

std::mutex g_openedLock;
bool g_recording = false;
std::set<std::string> g_opened;

void NoteOpened(const char* path, const char* mode) {
    if (!path || !mode || mode[0] != 'r' || std::strchr(mode, '+'))
        return;
    std::lock_guard<std::mutex> hold(g_openedLock);
    if (g_recording)
        g_opened.insert(path);
}

template <class Fn>
Fn Next(const char* name) {
    void* found = dlsym(RTLD_NEXT, name);
    Fn fn;
    static_assert(sizeof fn == sizeof found);
    std::memcpy(&fn, &found, sizeof fn);
    return fn;
}

using OpenFn = FILE* (*)(const char*, const char*);

FILE* Noted(FILE* file, const char* path, const char* mode) {
    if (file)
        NoteOpened(path, mode);
    return file;
}

}  // namespace

extern "C" FILE* fopen(const char* path, const char* mode) {
    static const OpenFn real = Next<OpenFn>("fopen");
    return Noted(real(path, mode), path, mode);
}

extern "C" FILE* fopen64(const char* path, const char* mode) {
    static const OpenFn real = Next<OpenFn>("fopen64");
    return Noted(real(path, mode), path, mode);
}

namespace {

struct FileList {
    std::vector<std::filesystem::path> files;
    std::uintmax_t bytes = 0;
};

// What was noted since the last call: the regular files among the names, once each.
FileList TakeOpened() {
    std::set<std::string> names;
    {
        std::lock_guard<std::mutex> hold(g_openedLock);
        names.swap(g_opened);
    }
    FileList list;
    std::set<std::filesystem::path> seen;
    for (const std::string& name : names) {
        std::error_code ec;
        std::filesystem::path p = std::filesystem::weakly_canonical(name, ec);
        if (ec || !std::filesystem::is_regular_file(p, ec) || !seen.insert(p).second)
            continue;
        list.bytes += std::filesystem::file_size(p, ec);
        list.files.push_back(p);
    }
    return list;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// --- the two start-ups ---------------------------------------------------------------------

// The game up to the end of its first frame; the seconds that took. Shutting down follows,
// untimed.
double GameStartUp(const std::filesystem::path& dataFolder) {
    GameApp app(bench::GameplayRun(dataFolder), GameOptions{});
    std::string error;
    auto begin = Clock::now();
    {
        std::lock_guard<std::mutex> hold(g_openedLock);
        g_recording = true;
    }
    bool started = app.Start(error);
    bool framed = started && app.Frame();
    double seconds = Seconds(begin);
    {
        std::lock_guard<std::mutex> hold(g_openedLock);
        g_recording = false;
    }
    if (!started)
        throw std::runtime_error("the game did not start: " + error);
    if (!framed || app.FrameCount() != 1 || !app.FindObject(bench::kGameplayScene, "Player"))
        throw std::runtime_error("the game did not run a gameplay frame");
    return seconds;
}

// SDL, the window and renderer, the files and one frame; the seconds that took.
double BareStartUp(const FileList& list) {
    auto begin = Clock::now();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    std::string error;
    auto window = engine::render::Window::Create(
        {.width = 540, .height = 960, .headless = true, .title = "Bare"}, error);
    if (!window)
        throw std::runtime_error(error);
    std::vector<std::string> contents;
    contents.reserve(list.files.size());
    for (const auto& path : list.files) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file)
            throw std::runtime_error("cannot open " + path.string());
        std::string& bytes = contents.emplace_back();
        char chunk[1 << 16];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
        std::fclose(file);
    }
    SDL_SetRenderDrawColor(window->sdlRenderer(), 0, 0, 0, 255);
    SDL_RenderClear(window->sdlRenderer());
    SDL_RenderPresent(window->sdlRenderer());
    double seconds = Seconds(begin);
    benchmark::DoNotOptimize(contents.data());
    window.reset();
    SDL_Quit();
    return seconds;
}

void BM_StartUpAgainstBare(benchmark::State& state) {
    engine::log::SetEnabled(false);
    double gameSum = 0, bareSum = 0;
    std::vector<double> pairRatios;
    FileList list;
    for (auto _ : state) {
        double game;
        {
            bench::ScratchFolder data("startup");
            game = GameStartUp(data.path());
            list = TakeOpened();
        }
        double bare = BareStartUp(list);
        gameSum += game;
        bareSum += bare;
        pairRatios.push_back(game / bare);
        state.SetIterationTime(game);
    }
    engine::log::SetEnabled(true);
    double n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = gameSum / n * 1e3;
    state.counters["bare_ms"] = bareSum / n * 1e3;
    state.counters["ratio"] = bareSum > 0 ? gameSum / bareSum : 0;
    // The machine's pace drifts (other work, the host): each start-up is set against the bare
    // one right after it, and the middle of those ratios is the steadier figure.
    if (!pairRatios.empty()) {
        auto middle = pairRatios.begin() + static_cast<std::ptrdiff_t>(pairRatios.size() / 2);
        std::nth_element(pairRatios.begin(), middle, pairRatios.end());
        state.counters["pair_ratio_median"] = *middle;
    }
    state.counters["files"] = static_cast<double>(list.files.size());
    state.counters["bytes"] = static_cast<double>(list.bytes);
}
BENCHMARK(BM_StartUpAgainstBare)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
