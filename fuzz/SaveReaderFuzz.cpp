// Fuzzes the save file reader. Besides not crashing, whatever it reads must write back to a
// text that reads back to the same saved game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Core/Managers/GameState/JsonConverters/GameStateSerializer.h"
#include "SaveFuzzSupport.h"

using Core::Managers::GameState::JsonConverters::GameStateSerializer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::QuietLog(), true);
    (void)quiet;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto read = GameStateSerializer::Deserialize(bytes, fuzz::Converter());
    if (!read)
        return 0;

    const std::string written = GameStateSerializer::Serialize(*read);
    auto again = GameStateSerializer::Deserialize(written, fuzz::Converter());
    if (!again || GameStateSerializer::Serialize(*again) != written)
        std::abort();
    return 0;
}
