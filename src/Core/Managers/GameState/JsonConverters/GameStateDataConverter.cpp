/*
 * Turns the members of a saved game into typed records through a table of entry keys. The
 * constructor fills the table, services first, and both readers look each member name up in it,
 * skipping a name it lacks with a warning. One reader takes a parsed object; the other takes
 * members still as text and parses just those it has a type for.
 */
#include "Core/Managers/GameState/JsonConverters/GameStateDataConverter.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"

namespace Core::Managers::GameState::JsonConverters {

GameStateDataConverter::GameStateDataConverter(const std::vector<IPersistentService*>& services,
                                               const std::vector<TypeMapping>& additional) {
    for (IPersistentService* service : services) {
        AddMapping(std::string(service->EntryKey()), service->StateType());
    }
    for (const auto& [key, type] : additional) AddMapping(key, *type);
}

void GameStateDataConverter::AddMapping(std::string key, const RecordType& type) {
    // Services and additional mappings both pass this check, so a key is unique across the two and
    // a lookup has one answer.
    if (FindType(key)) {
        throw std::invalid_argument(fmt::format("The save entry key {0} is claimed twice", key));
    }
    // Only the type's address is kept, so the record type must outlive the converter.
    _types.emplace_back(std::move(key), &type);
}

const RecordType* GameStateDataConverter::FindType(std::string_view key) const {
    auto it = std::find_if(_types.begin(), _types.end(),
                           [&](const TypeMapping& mapping) { return mapping.first == key; });
    return it == _types.end() ? nullptr : it->second;
}

GameStateData GameStateDataConverter::ReadJson(const SaveJson& value) const {
    if (!value.is_object()) {
        throw std::runtime_error(fmt::format(
            "Expected a JSON object at the top of the saved game, got {0}", value.type_name()));
    }
    // Built locally, so when a record throws, the entries already read are dropped with it and the
    // caller gets no half-read game.
    GameStateData data;
    for (const auto& [name, member] : value.items()) {
        if (member.is_discarded()) {
            engine::log::Warning("Parsed value for state " + name + " is null");
            continue;
        }
        if (const RecordType* type = FindType(name)) {
            data.Set(name, SaveRecord::Read(*type, member));
        } else {
            WarnUnmapped(name);
        }
    }
    return data;
}

GameStateData GameStateDataConverter::ReadMembers(
    const std::vector<SaveMemberText>& members) const {
    GameStateData data;
    for (const auto& [name, text] : members) {
        if (const RecordType* type = FindType(name)) {
            data.Set(name, SaveRecord::Read(*type, engine::ParseJson<SaveJson>(text)));
        } else {
            WarnUnmapped(name);
        }
    }
    return data;
}

void GameStateDataConverter::WarnUnmapped(const std::string& name) {
    engine::log::Warning("No matching type for " + name + " found, probably bad setup");
}

}  // namespace Core::Managers::GameState::JsonConverters
