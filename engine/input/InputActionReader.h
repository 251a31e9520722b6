#pragma once
// Reads the JSON definition of an action collection into an InputActionAsset.
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/input/InputActionAsset.h"

namespace engine::input {

/// The reader behind InputActionAsset::Parse. Checks everything it reads and reports the
/// first fault as "<source>: <where>: <what>", where is a path such as
/// "maps[0].bindings[3].path"; syntax errors give the line and column instead.
class InputActionReader {
public:
    static InputActionAsset::LoadResult Read(std::string_view json, std::string_view sourceName);
    /// The same, from a definition already parsed.
    static InputActionAsset::LoadResult ReadTree(const nlohmann::json& root,
                                                 std::string_view sourceName);
};

}  // namespace engine::input
