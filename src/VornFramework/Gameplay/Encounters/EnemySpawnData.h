#pragma once
// One spawn entry of an area: which enemy, how many, and where.
#include <vector>

#include "VornFramework/Gameplay/Encounters/SpawnType.h"
#include "engine/content/FieldVisitor.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace VornFramework::Gameplay {

class PeriodicSpawner;

struct EnemySpawnData {
    SpawnType spawnType = SpawnType::Point;
    /// Candidate places of a point entry (one at least).
    std::vector<engine::GameObject*> spawnPoints;
    /// The region of a region entry: its world bounds.
    engine::BoxCollider* spawnArea = nullptr;
    /// The spawner a periodic entry hands itself to.
    PeriodicSpawner* periodicSpawner = nullptr;
    /// First batch of a point entry; the first wave's size of a periodic one.
    int numberOfNormalEnemiesInRoom = 0;
    /// Second batch of a point entry; each of the two batches of a region entry; the first
    /// wave's second batch of a periodic one.
    int numberOfBiggerEnemies = 0;
    /// The enemy template spawned.
    engine::content::TemplateRef enemy;

    void Fields(engine::content::FieldVisitor& v);
};

}  // namespace VornFramework::Gameplay
