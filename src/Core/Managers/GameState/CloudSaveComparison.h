#pragma once
// Compares a downloaded cloud copy of the saved game with the local progress.
#include <string_view>

#include "Core/Managers/GameState/DateTime.h"
#include "Core/Managers/GameState/JsonConverters/GameStateDataConverter.h"

namespace Core::Managers::GameState {

/// The reading and comparing half of the store's cloud comparison, apart from the store so it
/// can be tested and fuzzed alone. The copies are compared by accumulated play time.
class CloudSaveComparison {
public:
    enum class Outcome {
        /// The bytes held no readable saved game.
        Unreadable,
        /// The saved game had no playtime record.
        NoPlaytime,
        /// The cloud copy has less play time: keep the local one.
        LocalAhead,
        /// The cloud copy has as much play time or more: the player must choose.
        Conflict,
        /// Something went wrong while comparing; logged at error level.
        Failed,
    };

    struct Result {
        Outcome outcome = Outcome::Failed;
        /// The cloud copy's play time and last heartbeat; set for LocalAhead and Conflict.
        TimeSpan cloudPlayTime{0};
        DateTime cloudHeartbeat = kMinDateTime;
    };

    /// Reads `cloudBytes` with the store's reader and compares the cloud play time with
    /// `localPlayTime` seconds, logging what the store logs for each outcome ("Cloud save age",
    /// "Local save age", the conflict line, the warnings of unusable data). Never throws.
    static Result Compare(std::string_view cloudBytes,
                          const JsonConverters::GameStateDataConverter& converter,
                          float localPlayTime);
};

}  // namespace Core::Managers::GameState
