/*
 * Runs a room's spawn entries and keeps track of the enemies they produce. Unlock or the first
 * frame starts the entries; SpawnEntry picks the batches by type, and each enemy that a batch gets
 * from the manager goes through Track into the room's list. An enemy leaves that list by dying, or
 * all leave together when LockRoom's overlay calls DespawnEnemies. The unlocked flag guards
 * against a second start, and Construct must have run before the first spawn.
 */
#include "VornFramework/Gameplay/Encounters/Area.h"

#include <algorithm>

#include "Station/Door.h"
#include "Station/Locked.h"
#include "VornFramework/Gameplay/Encounters/PeriodicSpawner.h"
#include "VornFramework/Gameplay/Encounters/SpawnPlacement.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemiesManager.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace VornFramework::Gameplay {

using Managers::Gameplay::BaseEnemy;

void EnemySpawnData::Fields(engine::content::FieldVisitor& v) {
    v.Field("spawnType", spawnType);
    v.Field("spawnPoints", spawnPoints);
    v.Field("spawnArea", spawnArea);
    v.Field("periodicSpawner", periodicSpawner);
    v.Field("numberOfNormalEnemiesInRoom", numberOfNormalEnemiesInRoom);
    v.Field("numberOfBiggerEnemies", numberOfBiggerEnemies);
    v.Field("enemy", enemy);
}

void Area::Fields(engine::content::FieldVisitor& v) {
    v.Field("_spawnInitialEnemies", _spawnInitialEnemies);
    v.Field("lockedOverlay", lockedOverlay);
    v.Field("roomDoors", roomDoors);
    v.Field("_enemySpawnData", _enemySpawnData);
}

void Area::Construct(Managers::Gameplay::EnemiesManager& enemiesManager) {
    _enemiesManager = &enemiesManager;
}

void Area::OnFirstFrame() {
    if (!_spawnInitialEnemies)
        return;
    // Set before the entries start, so that a later Unlock does not start them again. On this path
    // the doors are left alone, and periodic entries go through SpawnEntry as well.
    _unlocked = true;
    for (const EnemySpawnData& data : _enemySpawnData)
        engine::async::StartRoutine(*this, SpawnEntry(data));
}

void Area::Unlock() {
    // The session start and the intro both unlock the play area; spawning twice would double
    // every entry.
    if (_unlocked)
        return;
    _unlocked = true;
    // The entries run side by side. Each routine holds a reference to its entry across its pauses,
    // so _enemySpawnData must not be resized while batches run.
    for (const EnemySpawnData& data : _enemySpawnData) {
        if (data.spawnType != SpawnType::Periodic)
            engine::async::StartRoutine(*this, SpawnEntry(data));
        else if (data.periodicSpawner)
            data.periodicSpawner->Initialize(data);
    }
    if (roomDoors)
        roomDoors->Deactivate();
}

void Area::LockRoom() {
    _unlocked = false;
    // Without an overlay neither callback runs: the door and the enemies stay as they are,
    // although the area already counts as locked and can be unlocked again.
    if (!lockedOverlay) {
        engine::log::Error("Area {0} has no lock overlay to lock the room with",
                           gameObject().Path());
        return;
    }
    Door* door = roomDoors;
    lockedOverlay->Lock(
        [door] {
            if (door)
                door->Activate();
        },
        [this] { DespawnEnemies(); });
}

engine::async::Routine Area::SpawnEntry(const EnemySpawnData& data) {
    switch (data.spawnType) {
        case SpawnType::Point:
            // PointBatch draws an index into this list, and an empty list has no valid one.
            if (data.spawnPoints.empty()) {
                engine::log::Error("Area {0}: a point entry has no spawn points",
                                   gameObject().Path());
                co_return;
            }
            // The batches of one entry follow each other: the second starts once the first has
            // spawned its last enemy and waited out the pause after it.
            co_await PointBatch(data, data.numberOfNormalEnemiesInRoom);
            co_await PointBatch(data, data.numberOfBiggerEnemies);
            break;
        case SpawnType::Area: {
            if (!data.spawnArea) {
                engine::log::Error("Area {0}: a region entry has no region", gameObject().Path());
                co_return;
            }
            // Read once for both batches, so a region that moves while they run does not shift
            // their places.
            engine::Rect bounds = data.spawnArea->bounds();
            co_await RegionBatch(data, bounds, false);
            co_await RegionBatch(data, bounds, true);
            break;
        }
        case SpawnType::Periodic:
            if (!data.periodicSpawner) {
                engine::log::Error("Area {0}: a periodic entry has no spawner",
                                   gameObject().Path());
                co_return;
            }
            data.periodicSpawner->Initialize(data);
            break;
    }
}

engine::async::Routine Area::PointBatch(const EnemySpawnData& data, int count) {
    for (int i = 0; i < count; ++i) {
        // The upper limit has to be exclusive: with 3 points the index is 0, 1 or 2. Each draw is
        // independent, so the same point can come up several times in a row.
        int index = runtime().random().Range(0, static_cast<int>(data.spawnPoints.size()));
        engine::GameObject* point = data.spawnPoints[static_cast<size_t>(index)];
        // A spawn that yields no enemy is not retried. It still uses up its turn and its pause, so
        // a batch can end with fewer enemies than its count.
        if (BaseEnemy* enemy = _enemiesManager->SpawnEnemy(point->transform().position(),
                                                           data.enemy, false, false))
            Track(*enemy);
        co_await PauseBetweenSpawns();
    }
}

engine::async::Routine Area::RegionBatch(const EnemySpawnData& data, engine::Rect bounds,
                                         bool bigger) {
    for (int i = 0; i < data.numberOfBiggerEnemies; ++i) {
        engine::Vec2 p = RandomPointInBounds(runtime().random(), bounds);
        if (BaseEnemy* enemy =
                _enemiesManager->SpawnEnemy({p.x, p.y, 1}, data.enemy, bigger, false))
            Track(*enemy);
        co_await PauseBetweenSpawns();
    }
}

engine::async::Routine Area::PauseBetweenSpawns() {
    // At up to 0.05 s each, the pauses of a batch of 10 add up to 0.5 s at most.
    co_await engine::async::WaitSeconds(runtime().random().Range(0.0f, kMaxSpawnPause));
}

void Area::Track(BaseEnemy& enemy) {
    enemy.OnEnemyDied.Add([this](BaseEnemy& e) { OnEnemyDied(e); });
    EnemiesSpawedInRoom.push_back(&enemy);
}

void Area::OnEnemyDied(BaseEnemy& enemy) {
    // An enemy that DespawnEnemies has already taken out is not found here, and the list stays as
    // it is.
    auto it = std::find(EnemiesSpawedInRoom.begin(), EnemiesSpawedInRoom.end(), &enemy);
    if (it != EnemiesSpawedInRoom.end())
        EnemiesSpawedInRoom.erase(it);
}

void Area::DespawnEnemies() {
    // Taken out first: a later despawn must not hand back enemies reused elsewhere since.
    std::vector<BaseEnemy*> survivors;
    // The loop below walks the local list, so whatever recycling an enemy sets off can change the
    // member without upsetting the loop.
    survivors.swap(EnemiesSpawedInRoom);
    for (BaseEnemy* enemy : survivors) enemy->RecycleEnemy();
}

}  // namespace VornFramework::Gameplay
