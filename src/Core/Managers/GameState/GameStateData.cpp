/*
 * Keeps the records in a vector searched from the front, so order is preserved and a lookup costs
 * time in proportion to the number of entries. The playtime query builds on the same lookup and
 * converts the raw seconds it finds.
 */
#include "Core/Managers/GameState/GameStateData.h"

#include <algorithm>

#include "Core/Managers/GameState/PlaytimeSaveState.h"

namespace Core::Managers::GameState {

void GameStateData::Set(std::string_view key, SaveRecord record) {
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const Entry& entry) { return entry.first == key; });
    if (it != _entries.end()) {
        it->second = std::move(record);
    } else {
        _entries.emplace_back(std::string(key), std::move(record));
    }
}

bool GameStateData::Remove(std::string_view key) {
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const Entry& entry) { return entry.first == key; });
    if (it == _entries.end())
        return false;
    _entries.erase(it);
    return true;
}

const SaveRecord* GameStateData::Find(std::string_view key) const {
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const Entry& entry) { return entry.first == key; });
    // The pointer leads into the vector, so a later Set or Remove may leave it dangling.
    return it == _entries.end() ? nullptr : &it->second;
}

bool GameStateData::TryFindPlaytimeAndHeartbeat(TimeSpan& playtime, DateTime& heartbeat) const {
    playtime = TimeSpan::zero();
    heartbeat = kMinDateTime;
    const SaveRecord* record = Find(PlaytimeSaveState::EntryKey);
    // A missing entry and a record of another type both end as null here, and the caller cannot
    // tell them apart.
    const PlaytimeSaveState* state = record ? record->As<PlaytimeSaveState>() : nullptr;
    if (!state)
        return false;
    playtime = TimeSpanFromSeconds(state->PlayTime);
    heartbeat = DateTimeFromUnixSeconds(state->LastHeartbeat);
    return true;
}

}  // namespace Core::Managers::GameState
