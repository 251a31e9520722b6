#pragma once
// The header record of a saved game.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Managers/GameState/DateTime.h"
#include "Core/Managers/GameState/Guid.h"
#include "Core/Managers/GameState/JsonConverters/SaveJson.h"

namespace Core::Managers::GameState {

/// The header of a saved game, stored under "GameStateInfo" after every service's entry.
struct GameStateInfo {
    static constexpr std::string_view TypeName = "GameStateInfo";

    /// The application's version at the last save; none leaves the member out of the file.
    std::optional<std::string> Version;
    /// The layout version of the save; the migration manager's current version at every save.
    std::int32_t CurrentGameVersion = 0;
    /// When this saved game was first created.
    DateTime InstallationDate = kMinDateTime;
    /// When it was last saved.
    DateTime Timestamp = kMinDateTime;
    /// Drawn when the saved game is created, never changed afterwards.
    Guid PlayThroughId;
    /// The result of the last cloud synchronisation.
    bool LastCloudSyncState = false;
    /// Set to the creation time when the saved game is created.
    DateTime LastCloudSyncDate = kMinDateTime;

    /// Reads the members in any order; missing ones keep their defaults. Throws
    /// std::runtime_error for a value that is not an object or a member of the wrong kind.
    static GameStateInfo FromJson(const JsonConverters::SaveJson& value);

    /// The members in the order above.
    JsonConverters::SaveJson ToJson() const;

    bool operator==(const GameStateInfo&) const = default;
};

}  // namespace Core::Managers::GameState
