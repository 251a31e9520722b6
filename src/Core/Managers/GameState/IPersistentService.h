#pragma once
// The contract between the game state store and a service whose state is saved.
#include <string_view>

#include "Core/Managers/GameState/RecordType.h"
#include "Core/Managers/GameState/SaveRecord.h"

namespace Core::Managers::GameState {

class IPersistentService {
public:
    virtual ~IPersistentService() = default;

    /// The key of this service's entry in the save file: its class name without namespace.
    /// Part of the file format; two services with the same key cannot be saved together.
    virtual std::string_view EntryKey() const = 0;

    /// A new snapshot of the service's state, of StateType(). Called by the store at every
    /// save; the store writes the record as it is.
    virtual SaveRecord Persist() = 0;

    /// Applies a record read from the save file. Called by the store while it applies a loaded
    /// game; a record that is not of StateType() (none included) is ignored.
    virtual void Restore(const SaveRecord& state) = 0;

    /// The type of record Persist() produces and the reader builds for this service's entry.
    virtual const RecordType& StateType() const = 0;
};

}  // namespace Core::Managers::GameState
