#pragma once
// What the command line asked of this run, as far as the engine is concerned; options only
// the game knows sit in a struct of the game's beside it. The application puts both in the
// outermost service scope, so any service may read them.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine::platform {

struct LaunchOptions {
    bool headless = false;
    long long frames = -1;  // stop after this many frames; -1: run until quit
    double fixedDt = 0;     // every frame lasts this long; 0: real time
    std::uint64_t seed = 1;
    std::string dataDir;     // empty: the user's preference folder
    std::string screenshot;  // PNG to write at screenshotFrame
    long long screenshotFrame = -1;
    std::string scene;        // a content scene to load instead of the normal start-up flow
    std::string inputScript;  // scripted input, one event a line
    std::string record;       // every input event of the run written here as an input script
    std::optional<LogLevel> logLevel;
    std::string stats;  // JSON summary written at exit
    int windowWidth = 540;
    int windowHeight = 960;
    std::optional<Rect> safeArea;  // in window pixels, top-left origin
};

}  // namespace engine::platform
