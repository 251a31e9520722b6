#pragma once
// Save text to a saved game and back, as the store and the cloud comparison read and write it.
#include <optional>
#include <string>
#include <string_view>

#include "Core/Managers/GameState/GameStateData.h"
#include "Core/Managers/GameState/JsonConverters/GameStateDataConverter.h"

namespace Core::Managers::GameState::JsonConverters {

class GameStateSerializer {
public:
    /// Reads the bytes of a save file: the text is UTF-8 unless a byte-order mark says UTF-16
    /// or UTF-32, and must hold one JSON object and nothing else. Every reader error (not
    /// JSON, nested too deep, not an object, a member of the wrong shape) is logged at error
    /// level and yields none; empty or blank text yields none without an error. An unmapped
    /// member is skipped with a warning whatever it holds, numbers beyond any range included.
    static std::optional<GameStateData> Deserialize(std::string_view bytes,
                                                    const GameStateDataConverter& converter);

    /// The save file's text: one JSON object on one line, one member per entry in the data's
    /// order; entries without a record are left out.
    static std::string Serialize(const GameStateData& data);

    /// `bytes` as UTF-8 text, converted from UTF-16 or UTF-32 when a byte-order mark says so
    /// and with a UTF-8 mark removed. Broken sequences, in any of the forms, become U+FFFD.
    static std::string DecodeText(std::string_view bytes);
};

}  // namespace Core::Managers::GameState::JsonConverters
