#pragma once
// The saved game in memory: one record per entry key, in insertion order.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Managers/GameState/DateTime.h"
#include "Core/Managers/GameState/SaveRecord.h"

namespace Core::Managers::GameState {

/// A map from entry key to record that keeps its entries in the order they were added.
/// Copies share the records, which are immutable.
class GameStateData {
public:
    using Entry = std::pair<std::string, SaveRecord>;

    GameStateData() = default;

    /// Adds an entry at the end, or replaces the record of an existing key in its place.
    void Set(std::string_view key, SaveRecord record);

    /// Removes the entry; false when there was none.
    bool Remove(std::string_view key);

    /// The record under `key` (possibly one without a value), or null when there is no entry.
    const SaveRecord* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

    /// When the "PlaytimeManager" entry holds the playtime tracker's record: its play time
    /// (rounded to the millisecond) and its last heartbeat as an instant, and true. Otherwise
    /// zero, kMinDateTime and false. Throws std::out_of_range when the record's values do not
    /// fit a time span or a date-time. Used by the cloud comparison.
    bool TryFindPlaytimeAndHeartbeat(TimeSpan& playtime, DateTime& heartbeat) const;

private:
    std::vector<Entry> _entries;
};

}  // namespace Core::Managers::GameState
