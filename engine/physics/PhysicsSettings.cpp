/*
 * Builds the physics settings from the project's JSON, starting from the defaults and replacing
 * each value that passes its check. Values are judged separately, so a bad gravity does not cost
 * the layers or the iterations. Load adds the reading of the asset and falls back to the defaults
 * when that fails with a content error.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentError.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

void ReadIterations(const nlohmann::json& physics, const char* key, int& out,
                    std::string_view fileName) {
    auto it = physics.find(key);
    if (it == physics.end())
        return;
    // The type is tested first because get would throw on a string. 1 and 100 pass; 0, 101 and 8.0
    // are refused and leave `out` as it was.
    if (!it->is_number_integer() || it->get<int>() < 1 || it->get<int>() > 100) {
        log::Error("{0}: physics.{1}: expected a whole number from 1 to 100", fileName, key);
        return;
    }
    out = it->get<int>();
}

}  // namespace

PhysicsSettings PhysicsSettings::FromProjectSettings(const nlohmann::json& projectSettings,
                                                     std::string_view fileName) {
    PhysicsSettings settings;
    auto physicsIt =
        projectSettings.is_object() ? projectSettings.find("physics") : projectSettings.end();
    // The iterator is dereferenced only once the document is known to be an object that has the
    // member.
    if (!projectSettings.is_object() || physicsIt == projectSettings.end() ||
        !physicsIt->is_object()) {
        log::Error("{0}: physics: expected an object with the physics settings", fileName);
        return settings;
    }
    const auto& physics = *physicsIt;

    if (auto it = physics.find("gravity"); it != physics.end()) {
        // Both parts must be numbers before either is taken, so gravity is never half replaced.
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
            settings.gravity = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        else
            log::Error("{0}: physics.gravity: expected [x, y]", fileName);
    }
    ReadIterations(physics, "velocityIterations", settings.velocityIterations, fileName);
    ReadIterations(physics, "positionIterations", settings.positionIterations, fileName);
    // A "collisions" table without "layers" is not read: the single default layer stays, colliding
    // with itself.
    if (physics.contains("layers"))
        settings.layers = PhysicsLayers::FromJson(physics, fileName);
    return settings;
}

PhysicsSettings PhysicsSettings::Load(const content::AssetDatabase& assets) {
    const std::string fileName = "ProjectSettings.json";
    try {
        // The file name serves only the messages. Exceptions other than ContentError pass on to
        // the caller.
        return FromProjectSettings(assets.ReadJson("ProjectSettings"), fileName);
    } catch (const content::ContentError& e) {
        log::Error("Physics settings: {0}", e.what());
    }
    return {};
}

}  // namespace engine
