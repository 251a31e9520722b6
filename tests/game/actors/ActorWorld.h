#pragma once
// Actors in a small fixture scene: the game's content (rigs, animations, templates, data,
// sprites), the scope above of the game's fixtures, the scene's services bound by its
// installer, and frames of a fixed 0.02 s (one physics step each).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/support/GameWorld.h"

namespace actors_test {

/// The wallet, its pool, the world resources' container, the player's manager, the bullets
/// with their pool and the weapon manager.
inline const char* kServiceObjects = R"([
  {"name": "Services", "components": [
     {"type": "FixtureInstaller",
      "services": ["Services/Wallet", "Services/ResourcePool", "Services/PlayerManager",
                   "Services/BulletPool", "Services/Bullets", "Services/Weapons"]}],
   "children": [
     {"name": "Wallet", "components": [
        {"type": "ResourcesManager", "resourcesContainer": "Services/Resources",
         "_resourcesTemplate": "Templates/Resource"}]},
     {"name": "ResourcePool", "components": [
        {"type": "ResourcesPoolManager", "rootObject": "Services/ResourcePool"}]},
     {"name": "Resources"},
     {"name": "PlayerManager", "components": [{"type": "PlayerManager"}]},
     {"name": "BulletPool", "components": [
        {"type": "BulletPoolManager", "rootObject": "Services/BulletPool"}]},
     {"name": "Bullets", "components": [
        {"type": "BulletManager", "bulletContainer": "Services/Bullets"}]},
     {"name": "Weapons", "components": [{"type": "WeaponManager"}]}]}
])";

class ActorWorld : public game_test::GameWorld {
protected:
    explicit ActorWorld(engine::host::Systems more = engine::host::Systems::None, int width = 540,
                        int height = 960)
        : GameWorld(more, width, height) {
        BuildOuter();
    }

    /// Loads a scene of `objects` (a JSON list) beside the services; `playerManagerFields`
    /// adds editor fields to the player's manager (a JSON object).
    engine::Scene& Load(const std::string& objects, const std::string& playerManagerFields = "{}") {
        nlohmann::json file;
        file["objects"] = nlohmann::json::parse(kServiceObjects);
        file["objects"][0]["children"][3]["components"][0].update(
            nlohmann::json::parse(playerManagerFields));
        for (auto& o : nlohmann::json::parse(objects)) file["objects"].push_back(o);
        scene = &loader->LoadSceneFromJson(file, "Fixture", "Fixture.json", &outer);
        return *scene;
    }
};

}  // namespace actors_test
