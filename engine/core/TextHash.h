#pragma once
// Hashing text for maps keyed by strings that are looked up by string views.
#include <cstddef>
#include <functional>
#include <string_view>

namespace engine {

/// Hashes a string, a string view or a C string alike, so that a map keyed by std::string with
/// this hash and std::equal_to<> finds a key by a view without making a string of it first.
/// Not noexcept on purpose: the standard library then keeps each key's hash in its node, as
/// it does for std::hash<std::string>, instead of hashing the text again at every rehash.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

}  // namespace engine
