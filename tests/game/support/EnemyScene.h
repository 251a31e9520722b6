#pragma once
// The enemies' fixture scene, for the enemies' tests and the gameplay benchmark: the services
// (the enemies' manager and pool, the wallet and its pool, the player's manager, the bullets
// and their pool) bound by the fixtures' installer, a wall along y = -2.5 (9 wide) with its
// manager, and the enemies' manager sending enemies to (0, -4).
#include <string>

#include <nlohmann/json.hpp>

namespace game_test {

inline const char* kMeleeZombie = "Templates/Enemies/MeleeZombie";
inline const char* kHarmlessZombie = "Templates/Enemies/HarmlessZombie";
inline const char* kTapZombie = "Templates/Enemies/TapZombie";
inline const char* kDistanceZombie = "Templates/Enemies/DistanceZombie";

inline const char* kEnemyObjects = R"([
  {"name": "Context", "components": [
     {"type": "FixtureInstaller",
      "services": ["Context/Wallet", "Context/ResourcePool", "Context/EnemyPool", "Enemies",
                   "Context/PlayerManager", "WallManager", "Context/BulletPool",
                   "Context/Bullets"]}],
   "children": [
     {"name": "Wallet", "components": [
        {"type": "ResourcesManager", "resourcesContainer": "Context/Resources",
         "_resourcesTemplate": "Templates/Resource"}]},
     {"name": "ResourcePool", "components": [
        {"type": "ResourcesPoolManager", "rootObject": "Context/ResourcePool"}]},
     {"name": "EnemyPool", "components": [
        {"type": "EnemiesPoolManager", "rootObject": "Context/EnemyPool"}]},
     {"name": "Resources"},
     {"name": "PlayerManager", "components": [{"type": "PlayerManager"}]},
     {"name": "BulletPool", "components": [
        {"type": "BulletPoolManager", "rootObject": "Context/BulletPool"}]},
     {"name": "Bullets", "components": [
        {"type": "BulletManager", "bulletContainer": "Context/Bullets"}]}]},
  {"name": "WallManager", "components": [
     {"type": "WallManager", "_startWallHealth": 40, "_startRepairCost": 20,
      "resource": "Data/Resources/Red"}]},
  {"name": "Wall", "layer": "Wall", "transform": {"position": [0, -2.5, 0]}, "components": [
     {"type": "Rigidbody", "bodyType": "Static"},
     {"type": "BoxCollider", "size": [9, 0.6], "offset": [0, 0.3]}]},
  {"name": "Enemies", "components": [
     {"type": "EnemiesManager", "enemyContainer": "Enemies/Container",
      "enemyFollowTarget": "Enemies/FollowTarget"}],
   "children": [{"name": "Container"},
                {"name": "FollowTarget", "transform": {"position": [0, -4, 0]}}]}
])";

/// The scene file: the fixture's objects, then `objects` (a JSON list of more objects), with
/// a wall of `wallHealth` points.
inline nlohmann::json EnemySceneFile(const std::string& objects = "[]", int wallHealth = 40) {
    nlohmann::json file;
    file["objects"] = nlohmann::json::parse(kEnemyObjects);
    for (auto& o : file["objects"])
        if (o["name"] == "WallManager")
            o["components"][0]["_startWallHealth"] = wallHealth;
    for (auto& o : nlohmann::json::parse(objects)) file["objects"].push_back(o);
    return file;
}

}  // namespace game_test
