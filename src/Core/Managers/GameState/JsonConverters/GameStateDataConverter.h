#pragma once
// Tells the save reader which record type to build for each member of a saved game.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Managers/GameState/GameStateData.h"
#include "Core/Managers/GameState/IPersistentService.h"
#include "Core/Managers/GameState/JsonConverters/SaveJson.h"
#include "Core/Managers/GameState/JsonConverters/SaveMembers.h"
#include "Core/Managers/GameState/RecordType.h"

namespace Core::Managers::GameState::JsonConverters {

class GameStateDataConverter {
public:
    using TypeMapping = std::pair<std::string, const RecordType*>;

    /// Maps every service's entry key to its StateType(), in the order given, then adds the
    /// `additional` mappings in order. Throws std::invalid_argument when a key comes twice.
    GameStateDataConverter(const std::vector<IPersistentService*>& services,
                           const std::vector<TypeMapping>& additional);

    /// Builds a saved game from the top-level value of a save file, member by member in
    /// document order: a mapped member becomes an entry of its record type (a JSON null an
    /// entry without a record); an unmapped one is skipped with a warning. Throws
    /// std::runtime_error when `value` is not an object or a mapped member has the wrong shape;
    /// nothing of the read is kept then.
    GameStateData ReadJson(const SaveJson& value) const;

    /// The same for the members of a saved game still as text (SplitTopLevelMembers): only
    /// mapped members are parsed, so an unmapped one is skipped whatever it holds. Throws as
    /// ReadJson does, and SaveJson's exceptions for a mapped member that does not parse.
    GameStateData ReadMembers(const std::vector<SaveMemberText>& members) const;

    /// The record type mapped to `key`, or null.
    const RecordType* FindType(std::string_view key) const;

    const std::vector<TypeMapping>& TypeMap() const { return _types; }

private:
    void AddMapping(std::string key, const RecordType& type);
    static void WarnUnmapped(const std::string& name);

    std::vector<TypeMapping> _types;
};

}  // namespace Core::Managers::GameState::JsonConverters
