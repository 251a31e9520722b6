#pragma once
// Reads the "Name(param=value,...)" entries used for interactions and composites.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::input {

/// One "Press(behavior=2)" entry: the name and its numeric parameters ("true" and
/// "false" read as 1 and 0).
struct NamedParameters {
    std::string name;
    std::vector<std::pair<std::string, float>> values;

    std::optional<float> Get(std::string_view key) const;

    /// Parses a single entry; on failure returns nothing and says why in `error`.
    static std::optional<NamedParameters> Parse(std::string_view text, std::string& error);
    /// Parses a ';'-separated list of entries (an empty text gives an empty list).
    static std::optional<std::vector<NamedParameters>> ParseList(std::string_view text,
                                                                 std::string& error);
};

}  // namespace engine::input
