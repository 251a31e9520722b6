#pragma once
// How much memory the process holds, for soak runs and run summaries.
#include <cstdint>
#include <optional>

namespace engine::platform {

struct ResidentMemory {
    std::int64_t currentKb = 0;  // resident now
    std::int64_t peakKb = 0;     // the most it has been resident at once
    // Resident now and not backed by a file: the heap and the stacks. The rest (the program's
    // own code among it) the system drops and reads again as it needs the room, so only this
    // part shows whether the program holds on to more and more.
    std::int64_t anonymousKb = 0;
};

/// The process's resident memory as the system counts it; nullopt where the system does not
/// say (only Linux's /proc is read).
std::optional<ResidentMemory> ReadResidentMemory();

}  // namespace engine::platform
