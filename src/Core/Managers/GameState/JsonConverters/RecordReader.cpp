/*
 * Copies members of one JSON object into typed variables, checking the kind of each value first.
 * Each overload looks its member up and leaves the target alone when it is missing, so a default
 * set by the caller stands. A value that does not fit ends in an exception carrying the record and
 * member name, while targets filled by earlier reads keep their new values.
 */
#include "Core/Managers/GameState/JsonConverters/RecordReader.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace Core::Managers::GameState::JsonConverters {
namespace {

// Bad texts are quoted in error lines; a long one is cut so the log stays readable.
std::string Quote(std::string_view text) {
    // The length counts bytes: 40 are quoted whole, 41 are cut to 40 and marked with dots.
    constexpr size_t kLongest = 40;
    if (text.size() <= kLongest)
        return fmt::format("\"{0}\"", text);
    return fmt::format("\"{0}...\"", text.substr(0, kLongest));
}

}  // namespace

// The JSON value is held by reference and must outlive the reader, while the name is copied.
RecordReader::RecordReader(const SaveJson& value, std::string_view recordName)
    : _value(value), _recordName(recordName) {
    if (!value.is_object()) {
        throw std::runtime_error(
            fmt::format("Expected an object for {0}, got {1}", _recordName, value.type_name()));
    }
}

const SaveJson* RecordReader::Find(std::string_view name) const {
    // A member holding null is still found, so it fails the kind check everywhere except in the
    // optional string overload.
    auto it = _value.find(name);
    return it == _value.end() ? nullptr : &*it;
}

void RecordReader::Fail(std::string_view name, std::string_view expected,
                        const SaveJson& value) const {
    throw std::runtime_error(fmt::format("Expected {0} for {1}.{2}, got {3}", expected, _recordName,
                                         name, value.type_name()));
}

void RecordReader::Read(std::string_view name, bool& out) const {
    const SaveJson* value = Find(name);
    if (!value)
        return;
    if (!value->is_boolean())
        Fail(name, "a boolean", *value);
    out = value->get<bool>();
}

void RecordReader::Read(std::string_view name, std::int32_t& out) const {
    // Starting from the current value lets an absent member pass the range check and be written
    // back unchanged. A value of 3000000000 gets through the 64-bit read and is stopped below.
    std::int64_t wide = out;
    Read(name, wide);
    if (wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max()) {
        throw std::runtime_error(
            fmt::format("{0} for {1}.{2} does not fit a 32-bit integer", wide, _recordName, name));
    }
    out = static_cast<std::int32_t>(wide);
}

void RecordReader::Read(std::string_view name, std::int64_t& out) const {
    const SaveJson* value = Find(name);
    if (!value)
        return;
    // Unsigned values are handled first because they also count as integers: 9223372036854775808,
    // one above the signed maximum, would otherwise turn negative in the conversion.
    if (value->is_number_unsigned()) {
        auto unsignedValue = value->get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            throw std::runtime_error(fmt::format("{0} for {1}.{2} does not fit a 64-bit integer",
                                                 unsignedValue, _recordName, name));
        }
        out = static_cast<std::int64_t>(unsignedValue);
        return;
    }
    // A number stored as a float is refused even when it is whole, such as 5.0.
    if (!value->is_number_integer())
        Fail(name, "an integer", *value);
    out = value->get<std::int64_t>();
}

void RecordReader::Read(std::string_view name, float& out) const {
    const SaveJson* value = Find(name);
    if (!value)
        return;
    if (!value->is_number())
        Fail(name, "a number", *value);
    // Integers are accepted too and may be rounded: 16777217 becomes 16777216.
    float number = value->get<float>();
    // A decimal too large for a float parses as infinity, which the writer could not write back.
    if (!std::isfinite(number)) {
        throw std::runtime_error(
            fmt::format("The number for {0}.{1} does not fit a 32-bit float", _recordName, name));
    }
    out = number;
}

void RecordReader::Read(std::string_view name, std::optional<std::string>& out) const {
    const SaveJson* value = Find(name);
    if (!value)
        return;
    // Null clears the string, whereas an absent member keeps it.
    if (value->is_null()) {
        out.reset();
        return;
    }
    if (!value->is_string())
        Fail(name, "a string", *value);
    out = value->get<std::string>();
}

void RecordReader::Read(std::string_view name, DateTime& out) const {
    const SaveJson* value = Find(name);
    if (!value)
        return;
    if (!value->is_string())
        Fail(name, "a date-time text", *value);
    // The reference avoids a copy and relies on the kind check above, since get_ref throws for
    // another kind.
    const auto& text = value->get_ref<const std::string&>();
    if (!TryParseDateTime(text, out)) {
        throw std::runtime_error(fmt::format("{0} for {1}.{2} is not a valid date-time",
                                             Quote(text), _recordName, name));
    }
}

void RecordReader::Read(std::string_view name, Guid& out) const {
    const SaveJson* value = Find(name);
    if (!value)
        return;
    if (!value->is_string())
        Fail(name, "an identifier text", *value);
    const auto& text = value->get_ref<const std::string&>();
    if (!Guid::TryParse(text, out)) {
        throw std::runtime_error(fmt::format("{0} for {1}.{2} is not a valid identifier",
                                             Quote(text), _recordName, name));
    }
}

}  // namespace Core::Managers::GameState::JsonConverters
