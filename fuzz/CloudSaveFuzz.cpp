// Fuzzes the cloud comparison's reading of a downloaded saved game; the first four bytes
// choose the local play time it is compared with.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "Core/Managers/GameState/CloudSaveComparison.h"
#include "SaveFuzzSupport.h"

using Core::Managers::GameState::CloudSaveComparison;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::QuietLog(), true);
    (void)quiet;
    float localPlayTime = 0;
    if (size >= sizeof(float)) {
        std::memcpy(&localPlayTime, data, sizeof(float));
        data += sizeof(float);
        size -= sizeof(float);
    }
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CloudSaveComparison::Compare(bytes, fuzz::Converter(), localPlayTime);
    return 0;
}
