#pragma once
// Parsing JSON text that comes from outside the program (files, downloads), with its nesting
// limited. The parser itself does not recurse, but copies, comparisons, dumps and every reader
// that walks the tree do, once per level: a file nested a hundred thousand deep would
// overflow the stack long after it parsed. Every reader of outside JSON parses through here.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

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

/// Parses `text` like Json::parse, and refuses text nested deeper than kJsonDepthLimit the
/// way it refuses any malformed text: by throwing Json::parse_error.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text) {
    std::size_t at = FindExcessiveNesting(text);
    if (at != std::string_view::npos)
        throw Json::parse_error::create(101, at + 1, ExcessiveNestingMessage(), nullptr);
    return Json::parse(text);
}

/// As ParseJson, but malformed or too deeply nested text gives a discarded value instead of
/// an exception (test it with is_discarded()).
template <class Json = nlohmann::json>
Json ParseJsonOrDiscarded(std::string_view text) {
    if (FindExcessiveNesting(text) != std::string_view::npos)
        return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

}  // namespace engine
