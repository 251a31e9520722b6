// The economy's event lists as content files wire them: calls with asset and number
// arguments, and calls that name a base class (any paid action, any actor).
#include "EconomyWorld.h"
#include "Station/LevelEntityComponent.h"
#include "Station/Wall.h"
#include "Station/WallManager.h"
#include "engine/physics/Rigidbody.h"

namespace economy_test {
namespace {

// Paying the circle's one coin hands out a red and buys the station's free first level; that
// level hits the wall's manager for 3 and every level hits the wall actor for 1.
const char* kWiredScene = R"([
  {"name": "Player", "layer": "Player", "transform": {"position": [-6, 0, 0]},
   "components": [{"type": "Rigidbody", "gravityScale": 0}, {"type": "CircleCollider", "radius": 0.3}]},
  {"name": "Circle", "template": "Templates/PayInCircle",
   "overrides": [{"component": "Activator", "fields": {
      "_activatorCost": {"resource": "Data/Resources/Coin", "amount": 1},
      "OnUnlock": [
        {"target": "Economy/Wallet", "component": "ResourcesManager",
         "operation": "CollectResources", "argument": "Data/Resources/Red"},
        {"target": "Station", "component": "Actionable", "operation": "PerformAction"}]}}]},
  {"name": "Station", "components": [
     {"type": "LevelEntityComponent", "resourceData": "Data/Resources/Coin",
      "_level": [
        {"levelUpCost": 0, "_levelUpEvents": [
           {"target": "WallManager", "component": "WallManager", "operation": "DealDamage",
            "argument": 3}]},
        {"levelUpCost": 99}],
      "_globalLevelUpEvents": [
        {"target": "Wall", "component": "Entity", "operation": "Damage", "argument": 1}]}]},
  {"name": "WallManager", "components": [
     {"type": "WallManager", "_startWallHealth": 40, "_startRepairCost": 20,
      "resource": "Data/Resources/Red"}]},
  {"name": "Wall", "layer": "Wall", "components": [
     {"type": "Wall", "entityStatistics": {"health": 10, "damage": 0}}]}
])";

TEST_F(EconomyWorld, AnUnlockCanPayOutAKindAndPerformAPaidActionThatHitsTheWall) {
    Load(kWiredScene);
    wallet->CollectResources(coin, 1);
    scene->Find("Player")->transform().SetPosition(engine::Vec3{0, 0, 0});
    Step(kFrame);
    EXPECT_FALSE(scene->Find("Circle")->activeSelf());
    EXPECT_EQ(wallet->PeekResourceAmount(red), 1);
    EXPECT_EQ(Get<LevelEntityComponent>("Station")->currentLevel(), 1);
    EXPECT_EQ(Get<WallManager>("WallManager")->currentWallHealth(), 37);
    EXPECT_EQ(Get<Wall>("Wall")->entityStatistics.health, 9);
}

}  // namespace
}  // namespace economy_test
