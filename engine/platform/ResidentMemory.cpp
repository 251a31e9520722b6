#include "engine/platform/ResidentMemory.h"

#include <cstdio>

namespace engine::platform {

std::optional<ResidentMemory> ReadResidentMemory() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (!file)
        return std::nullopt;
    ResidentMemory memory;
    bool current = false, peak = false, anonymous = false;
    char line[256];
    while (std::fgets(line, sizeof line, file)) {
        long long kb = 0;
        if (std::sscanf(line, "VmRSS: %lld kB", &kb) == 1) {
            memory.currentKb = kb;
            current = true;
        } else if (std::sscanf(line, "VmHWM: %lld kB", &kb) == 1) {
            memory.peakKb = kb;
            peak = true;
        } else if (std::sscanf(line, "RssAnon: %lld kB", &kb) == 1) {
            memory.anonymousKb = kb;
            anonymous = true;
        }
    }
    std::fclose(file);
    if (!current || !peak || !anonymous)
        return std::nullopt;
    return memory;
#else
    return std::nullopt;
#endif
}

}  // namespace engine::platform
