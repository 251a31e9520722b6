// Areas: point and region entries, the region's margin, unlocking once, and locking the room
// again with its overlay and door.
#include <algorithm>

#include "EnemyWorld.h"
#include "Station/Door.h"
#include "Station/Locked.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "support/RowName.h"

namespace enemies_test {
namespace {

// A room with three spawn points, a region 4 wide (x in [-2, 2], y in [10, 14]), a lock
// overlay of two sprites (0.2 s and 0.3 s) and a door; its entries come from each test.
std::string Room(const std::string& entries, bool initial = false) {
    return R"([
  {"name": "Points", "children": [
     {"name": "A", "transform": {"position": [-3, 12, 0]}},
     {"name": "B", "transform": {"position": [0, 13, 0]}},
     {"name": "C", "transform": {"position": [3, 12, 0]}}]},
  {"name": "Region", "transform": {"position": [0, 12, 0]},
   "components": [{"type": "BoxCollider", "enabled": false, "size": [4, 4]}]},
  {"name": "Lock", "components": [{"type": "Locked", "_lockSprites": [
       {"sprite": "Lock/One", "duration": 0.2}, {"sprite": "Lock/Two", "duration": 0.3}]}],
   "children": [
     {"name": "One", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0]}]},
     {"name": "Two", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0]}]}]},
  {"name": "Door", "components": [
     {"type": "SpriteRenderer", "sprite": "Art/Wall1"},
     {"type": "BoxCollider", "enabled": false, "size": [2, 0.5]},
     {"type": "Door", "_collider": "Door", "_spriteRenderer": "Door",
      "_doorUnlockedSprite": "Art/Wall2"}]},
  {"name": "Waves", "components": [{"type": "PeriodicSpawner", "_spawnArea": "Region"}]},
  {"name": "Room", "components": [{"type": "Area", "lockedOverlay": "Lock", "roomDoors": "Door",
     "_spawnInitialEnemies": )" +
           std::string(initial ? "true" : "false") + R"(, "_enemySpawnData": )" + entries + "}]}]";
}

const char* kPointEntry = R"([{"spawnType": "Point", "spawnPoints": ["Points/A", "Points/B",
    "Points/C"], "numberOfNormalEnemiesInRoom": 3, "numberOfBiggerEnemies": 2,
    "enemy": "Templates/Enemies/MeleeZombie"}])";
const char* kRegionEntry = R"([{"spawnType": "Area", "spawnArea": "Region",
    "numberOfNormalEnemiesInRoom": 3, "numberOfBiggerEnemies": 2,
    "enemy": "Templates/Enemies/MeleeZombie"}])";

class Areas : public EnemyWorld {
protected:
    Area* LoadRoom(const std::string& entries, bool initial = false) {
        Load(Room(entries, initial));
        return Get<Area>("Room");
    }
    struct Spawned {
        double time;
        engine::Vec3 at;
        engine::Vec3 scale;
    };
    /// Runs frames of `frame` seconds for `seconds`, noting where and when each enemy of the
    /// room's list stood as it came in (spawns happen after the frame's physics, so the end of
    /// their frame still shows them where they were put).
    std::vector<Spawned> Record(Area& room, double seconds, float frame = kStep) {
        std::vector<Spawned> out;
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5); ++i) {
            runtime.Step(frame);
            for (size_t k = out.size(); k < room.EnemiesSpawedInRoom.size(); ++k) {
                const engine::Transform& t = room.EnemiesSpawedInRoom[k]->transform();
                out.push_back({Now(), t.position(), t.localScale()});
            }
        }
        return out;
    }
};

TEST_F(Areas, APointEntrySpawnsBothBatchesAtItsPointsUnscaledAndCloseTogether) {
    Area* room = LoadRoom(kPointEntry);
    room->Unlock();
    std::vector<Spawned> spawned = Record(*room, 0.5, 0.005f);
    ASSERT_EQ(spawned.size(), 5u);
    EXPECT_EQ(manager->enemiesSpawned(), 5);
    for (size_t i = 0; i < spawned.size(); ++i) {
        engine::Vec3 p = spawned[i].at;
        bool atAPoint = p == engine::Vec3{-3, 12, 0} || p == engine::Vec3{0, 13, 0} ||
                        p == engine::Vec3{3, 12, 0};
        EXPECT_TRUE(atAPoint) << p.x << ", " << p.y;
        EXPECT_EQ(spawned[i].scale, (engine::Vec3{1, 1, 1}));
        if (i > 0) {
            EXPECT_LE(spawned[i].time - spawned[i - 1].time, 0.05 + 0.005 + 1e-6);
        }
    }
}

TEST_F(Areas, ARegionEntrySpawnsItsSecondCountTwiceTheLaterOnesOfRandomScale) {
    Area* room = LoadRoom(kRegionEntry);
    room->Unlock();
    std::vector<Spawned> spawned = Record(*room, 0.5);
    ASSERT_EQ(spawned.size(), 4u) << "the normal count is not used";
    for (size_t i = 0; i < 4; ++i) {
        engine::Vec3 s = spawned[i].scale;
        if (i < 2)
            EXPECT_EQ(s, (engine::Vec3{1, 1, 1}));
        else
            EXPECT_TRUE(s == (engine::Vec3{1, 1, 1}) || s == (engine::Vec3{2, 2, 1})) << s.x;
        EXPECT_FLOAT_EQ(spawned[i].at.z, 1);
    }
}

TEST_F(Areas, ARegionKeepsItsEnemiesHalfAUnitInsideItsBorder) {
    Area* room = LoadRoom(R"([{"spawnType": "Area", "spawnArea": "Region",
        "numberOfBiggerEnemies": 60, "enemy": "Templates/Enemies/MeleeZombie"}])");
    room->Unlock();
    std::vector<Spawned> spawned = Record(*room, 8.0);
    ASSERT_EQ(spawned.size(), 120u);
    float minX = 9, maxX = -9, minY = 99, maxY = -99;
    for (const Spawned& s : spawned) {
        minX = std::min(minX, s.at.x);
        maxX = std::max(maxX, s.at.x);
        minY = std::min(minY, s.at.y);
        maxY = std::max(maxY, s.at.y);
    }
    // The region is x in [-2, 2], y in [10, 14]: only its middle 3 units are used, and most
    // of them.
    EXPECT_GE(minX, -1.5f);
    EXPECT_LE(maxX, 1.5f);
    EXPECT_GE(minY, 10.5f);
    EXPECT_LE(maxY, 13.5f);
    EXPECT_LT(minX, -1.2f);
    EXPECT_GT(maxX, 1.2f);
}

TEST_F(Areas, UnlockingClosesTheDoorAndASecondUnlockChangesNothing) {
    Area* room = LoadRoom(kPointEntry);
    auto* door = Get<engine::BoxCollider>("Door");
    auto* sprite = Get<engine::render::SpriteRenderer>("Door");
    engine::render::Sprite* closed = sprite->sprite;
    room->Unlock();
    EXPECT_TRUE(door->enabled());
    EXPECT_EQ(sprite->sprite, closed) << "closing leaves the picture alone";
    room->Unlock();
    Step(0.5);
    EXPECT_EQ(manager->enemiesSpawned(), 5);
}

TEST_F(Areas, AnAreaThatSpawnsBeforeItsFirstFrameIgnoresTheUnlockThatFollows) {
    Area* room = LoadRoom(kPointEntry, true);
    Steps(1);
    room->Unlock();
    Step(0.5);
    EXPECT_EQ(manager->enemiesSpawned(), 5);
}

TEST_F(Areas, LockingFadesTheOverlayInOpensTheDoorAndRecyclesTheSurvivorsButNotTheWaves) {
    Area* room = LoadRoom(R"([{"spawnType": "Point", "spawnPoints": ["Points/A"],
        "numberOfNormalEnemiesInRoom": 3, "enemy": "Templates/Enemies/MeleeZombie"},
       {"spawnType": "Periodic", "periodicSpawner": "Waves", "numberOfNormalEnemiesInRoom": 2,
        "enemy": "Templates/Enemies/HarmlessZombie"}])");
    manager->enemyFollowTarget = nullptr;
    room->Unlock();
    Step(0.5);
    ASSERT_EQ(room->EnemiesSpawedInRoom.size(), 3u);
    ASSERT_EQ(InPlay(kHarmlessZombie), 2);
    room->EnemiesSpawedInRoom[0]->Die();  // dies: leaves the list before it is recycled
    EXPECT_EQ(room->EnemiesSpawedInRoom.size(), 2u);

    auto* door = Get<engine::BoxCollider>("Door");
    auto* one = Get<engine::render::SpriteRenderer>("Lock/One");
    auto* two = Get<engine::render::SpriteRenderer>("Lock/Two");
    room->LockRoom();
    Steps(2);
    EXPECT_FALSE(door->enabled()) << "the door opens as the overlay starts";
    EXPECT_EQ(Get<engine::render::SpriteRenderer>("Door")->sprite,
              assets.Get<engine::render::Sprite>("Art/Wall2"));
    Step(0.2);
    EXPECT_NEAR(one->color.a, 1, 0.01f);
    EXPECT_LT(two->color.a, 0.5f) << "one fade after the other";
    EXPECT_EQ(InPlay(kMeleeZombie), 3) << "survivors stay until the overlay is in";
    Step(0.35);
    EXPECT_NEAR(two->color.a, 1, 0.01f);
    EXPECT_TRUE(room->EnemiesSpawedInRoom.empty());
    EXPECT_EQ(InPlay(kMeleeZombie), 0) << "the dead one after its shrink, the others now";
    EXPECT_EQ(InPlay(kHarmlessZombie), 2) << "the waves' enemies stay";
    EXPECT_EQ(manager->enemiesKilled(), 1) << "recycled, not killed";
    // Of five spawned, one died and two went back alive: the waves' two are left.
    EXPECT_EQ(manager->enemiesAlive(), 2);
    EXPECT_EQ(summary.data()["enemies_alive"], 2);
}

TEST_F(Areas, APointEntryWithoutPointsSaysSoAndTheOtherEntriesGoOn) {
    Area* room = LoadRoom(R"([{"spawnType": "Point", "numberOfNormalEnemiesInRoom": 2,
        "enemy": "Templates/Enemies/MeleeZombie"},
       {"spawnType": "Point", "spawnPoints": ["Points/B"], "numberOfNormalEnemiesInRoom": 2,
        "enemy": "Templates/Enemies/MeleeZombie"}])");
    room->Unlock();
    Step(0.3);
    EXPECT_EQ(manager->enemiesSpawned(), 2);
    EXPECT_TRUE(capture.Contains("Area Room: a point entry has no spawn points"));
}

}  // namespace
}  // namespace enemies_test
