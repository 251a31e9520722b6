#pragma once
// What is known of the last cloud copy of the saved game that was compared.
#include "Core/Managers/GameState/DateTime.h"

namespace Core::Managers::GameState {

/// The cloud copy's record, held by the store in memory only.
struct CloudGameStateInfo {
    /// Play time recorded in the cloud copy.
    TimeSpan PlayTime{0};
    /// The cloud copy's last heartbeat when set by the comparison, else when it was recorded.
    DateTime SyncDate = kMinDateTime;
};

}  // namespace Core::Managers::GameState
