#pragma once
// Typed configuration objects read from JSON text assets under "Configs".
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/content/AssetDatabase.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"

namespace Core::Configs {

/// Loads configuration objects. T is read with nlohmann's `from_json` for T; members whose
/// value is null are left out first, so T keeps its own defaults for them.
class JsonConfigLoader {
public:
    static constexpr const char* ConfigFolder = "Configs";

    /// The asset path of a configuration file: "Configs/NAME", or "Configs/SUB/NAME".
    static std::string ConfigPath(std::string_view fileName, std::string_view subFolder = {}) {
        std::string path = std::string(ConfigFolder) + "/";
        if (!subFolder.empty())
            path += std::string(subFolder) + "/";
        return path + std::string(fileName);
    }

    /// The configuration object in the asset `fileName` (under `subFolder` if given). A missing
    /// asset logs "Unable to load PATH as TextAsset" and gives none; text that is not JSON or
    /// does not fit T ends the task with the reader's exception.
    template <class T>
    static engine::async::Task<std::optional<T>> LoadConfig(
        const engine::content::AssetDatabase& assets, std::string fileName,
        std::string subFolder = {}) {
        std::string path = ConfigPath(fileName, subFolder);
        std::optional<std::string> text;
        try {
            text = assets.ReadText(path, ".json");
        } catch (const std::exception&) {
            text.reset();
        }
        if (!text) {
            engine::log::Error("Unable to load " + path + " as TextAsset");
            co_return std::nullopt;
        }
        nlohmann::json parsed = engine::ParseJson(*text);
        DropNulls(parsed);
        co_return parsed.get<T>();
    }

private:
    static void DropNulls(nlohmann::json& value) {
        if (value.is_object()) {
            for (auto it = value.begin(); it != value.end();) {
                if (it->is_null()) {
                    it = value.erase(it);
                } else {
                    DropNulls(*it);
                    ++it;
                }
            }
        } else if (value.is_array()) {
            for (auto& element : value) DropNulls(element);
        }
    }
};

}  // namespace Core::Configs
