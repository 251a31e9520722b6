#pragma once
// The playtime tracker's record in the saved game.
#include <cstdint>
#include <string_view>

#include "Core/Managers/GameState/JsonConverters/SaveJson.h"

namespace Core::Managers::GameState {

/// The record the playtime tracker saves under "PlaytimeManager" (its class name). It lives
/// beside the save format rather than in the tracker so the reader builds without the tracker.
struct PlaytimeSaveState {
    static constexpr std::string_view TypeName = "PlaytimeManager.SaveState";
    /// The tracker's entry key in the save file.
    static constexpr std::string_view EntryKey = "PlaytimeManager";

    /// Unix time in whole seconds of the last clock tick seen; 0 when none was seen yet.
    std::int64_t LastHeartbeat = 0;
    /// Accumulated play time in seconds.
    float PlayTime = 0;

    /// Reads {"LastHeartbeat": integer, "PlayTime": number} in any order; missing members stay
    /// 0. Throws std::runtime_error for a value that is not an object or a member of the wrong
    /// kind.
    static PlaytimeSaveState FromJson(const JsonConverters::SaveJson& value);

    /// {"LastHeartbeat": ..., "PlayTime": ...} in this order.
    JsonConverters::SaveJson ToJson() const;

    bool operator==(const PlaytimeSaveState&) const = default;
};

}  // namespace Core::Managers::GameState
