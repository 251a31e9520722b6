#pragma once
// Parsing JSON text that comes from outside the program (files, downloads), with its nesting
// limited. The reader itself does not recurse, but copies, comparisons, dumps and every
// reader that walks the tree do, once per level: a file nested a hundred thousand deep would
// overflow the stack long after it parsed. Every reader of outside JSON parses through here.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"

namespace engine {

/// The deepest nesting of arrays and objects a text may have; deeper text is malformed. Far
/// more than any file of the game needs, far less than the stack allows.
inline constexpr std::size_t kJsonDepthLimit = 256;

/// The offset of the first bracket of `text` that opens an array or object deeper than
/// `limit`, or npos when there is none. Brackets inside strings do not count. Linear in the
/// length of the text; the text need not be valid JSON.
std::size_t FindExcessiveNesting(std::string_view text, std::size_t limit = kJsonDepthLimit);

/// The message of the parse error for text nested too deep.
std::string ExcessiveNestingMessage(std::size_t limit = kJsonDepthLimit);

/// Throws what the JSON library throws for such a fault: parse_error for malformed text
/// (naming the line and column) or text nested too deep, out_of_range for a number too large.
[[noreturn]] void ThrowJsonFault(std::string_view text, const JsonFault& fault);

/// Parses `text` into a tree of the library's type `Json`, and refuses malformed text and text
/// nested deeper than kJsonDepthLimit by throwing Json::parse_error (Json::out_of_range for
/// a number too large for any number type).
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text) {
    Json parsed;
    JsonFault fault;
    if (!ReadJsonText(text, kJsonDepthLimit, parsed, fault))
        ThrowJsonFault(text, fault);
    return parsed;
}

/// As ParseJson, but malformed or too deeply nested text gives a discarded value instead of
/// an exception (test it with is_discarded()).
template <class Json = nlohmann::json>
Json ParseJsonOrDiscarded(std::string_view text) {
    Json parsed;
    JsonFault fault;
    if (!ReadJsonText(text, kJsonDepthLimit, parsed, fault))
        return Json(Json::value_t::discarded);
    return parsed;
}

}  // namespace engine
