#pragma once
// What the physics world is made with: gravity, solver iterations and the layers with their
// collision matrix. They live under the "physics" member of assets/ProjectSettings.json:
//   { "physics": { "gravity": [0, 0], "velocityIterations": 8, "positionIterations": 3,
//                  "layers": [...], "collisions": {...} } }
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {

namespace content {
class AssetDatabase;
}

struct PhysicsSettings {
    /// World gravity in units per second squared; a top-down game keeps it at zero.
    Vec2 gravity{0, 0};
    int velocityIterations = 8;
    int positionIterations = 3;
    /// Only "Default" unless the settings file names the project's layers.
    PhysicsLayers layers;

    /// Reads the "physics" member of a project settings document. Missing members keep their
    /// defaults; bad values are logged as errors naming `fileName` and keep their defaults.
    static PhysicsSettings FromProjectSettings(const nlohmann::json& projectSettings,
                                               std::string_view fileName);
    /// Reads "ProjectSettings" from the assets; a missing or malformed file is logged as an
    /// error and gives the defaults.
    static PhysicsSettings Load(const content::AssetDatabase& assets);
};

}  // namespace engine
