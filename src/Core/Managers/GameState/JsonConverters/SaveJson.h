#pragma once
// The JSON value type of the saved game: members keep their order (the file's member order is
// part of its format) and floating-point numbers are 32-bit, so each is written in its shortest
// text that reads back as the same float ("0.1", "12.0").
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Core::Managers::GameState::JsonConverters {

using SaveJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                      std::int64_t, std::uint64_t, float>;

}  // namespace Core::Managers::GameState::JsonConverters
