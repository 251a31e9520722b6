#pragma once
// Reads the members of one saved record strictly by kind.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Managers/GameState/DateTime.h"
#include "Core/Managers/GameState/Guid.h"
#include "Core/Managers/GameState/JsonConverters/SaveJson.h"

namespace Core::Managers::GameState::JsonConverters {

/// Reads the members of a record object in any order. Each read leaves its target unchanged
/// when the member is absent and throws std::runtime_error, naming the record and member, when
/// the value is of the wrong kind or out of range. Members it is not asked for are ignored.
class RecordReader {
public:
    /// Throws std::runtime_error when `value` is not an object.
    RecordReader(const SaveJson& value, std::string_view recordName);

    void Read(std::string_view name, bool& out) const;
    void Read(std::string_view name, std::int32_t& out) const;
    void Read(std::string_view name, std::int64_t& out) const;
    /// Accepts integers and decimals that fit a finite 32-bit float.
    void Read(std::string_view name, float& out) const;
    /// A JSON null reads as no string.
    void Read(std::string_view name, std::optional<std::string>& out) const;
    void Read(std::string_view name, DateTime& out) const;
    void Read(std::string_view name, Guid& out) const;

private:
    const SaveJson* Find(std::string_view name) const;
    [[noreturn]] void Fail(std::string_view name, std::string_view expected,
                           const SaveJson& value) const;

    const SaveJson& _value;
    std::string _recordName;
};

}  // namespace Core::Managers::GameState::JsonConverters
