#pragma once
// Hostile JSON for the readers of outside data: nesting deep enough to overflow the stack of
// anything that walks it one level per call.
#include <cstddef>
#include <string>
#include <string_view>

namespace test {

/// Deep enough that recursing once per level overflows any stack the tests run on.
inline constexpr std::size_t kHostileDepth = 100000;

/// `depth` arrays nested in one another: "[[[...]]]".
inline std::string NestedArrays(std::size_t depth = kHostileDepth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

/// `depth` objects nested in one another under the member `name`: {"a":{"a":...{}...}}.
inline std::string NestedObjects(std::size_t depth = kHostileDepth, std::string_view name = "a") {
    std::string open = "{\"" + std::string(name) + "\":";
    std::string text;
    text.reserve(depth * (open.size() + 1) + 2);
    for (std::size_t i = 0; i < depth; ++i) text += open;
    text += "{}";
    text.append(depth, '}');
    return text;
}

}  // namespace test
