#pragma once
// The launch options of a headless run of the program straight into the gameplay scene (as
// `--headless --scene Gameplay-Demo` asks), for the benchmarks that start the game itself.
#include <filesystem>

#include "engine/platform/LaunchOptions.h"

namespace bench {

inline constexpr const char* kGameplayScene = "Gameplay-Demo";

/// `fixedDt` 0 keeps real-time frames.
inline engine::platform::LaunchOptions GameplayRun(const std::filesystem::path& dataFolder,
                                                   double fixedDt = 0) {
    engine::platform::LaunchOptions options;
    options.headless = true;
    options.fixedDt = fixedDt;
    options.scene = kGameplayScene;
    options.dataDir = dataFolder.string();
    return options;
}

}  // namespace bench
