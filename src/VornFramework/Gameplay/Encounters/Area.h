#pragma once
// A room of the level with its spawn entries. Unlocking it starts every entry: point and
// region entries spawn their enemies in routines of their own (a few hundredths of a second
// apart), periodic entries hand themselves to their wave spawner. The area keeps the enemies
// it spawned at points and in regions until they die, so that locking the room again can send
// the survivors back to the pool. An area unlocks once: a second unlock changes nothing until
// the room has been locked again.
#include <vector>

#include "VornFramework/Gameplay/Encounters/EnemySpawnData.h"
#include "engine/async/Routine.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Door;
class Locked;

namespace VornFramework::Managers::Gameplay {
class BaseEnemy;
class EnemiesManager;
}  // namespace VornFramework::Managers::Gameplay

namespace VornFramework::Gameplay {

class Area : public engine::Component {
public:
    /// Enemies spawned here at points or in the region that have not died, in spawn order.
    std::vector<Managers::Gameplay::BaseEnemy*> EnemiesSpawedInRoom;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: the manager that spawns the enemies.
    void Construct(Managers::Gameplay::EnemiesManager& enemiesManager);

    /// Starts every entry and closes the door; ignored while the area is unlocked.
    void Unlock();
    /// Fades the lock overlay in, opening the door as it starts, and recycles the surviving
    /// enemies once it has faded in. The area can be unlocked again afterwards.
    void LockRoom();

    bool isUnlocked() const { return _unlocked; }

protected:
    void OnFirstFrame() override;

private:
    engine::async::Routine SpawnEntry(const EnemySpawnData& data);
    engine::async::Routine PointBatch(const EnemySpawnData& data, int count);
    engine::async::Routine RegionBatch(const EnemySpawnData& data, engine::Rect bounds,
                                       bool bigger);
    engine::async::Routine PauseBetweenSpawns();
    void Track(Managers::Gameplay::BaseEnemy& enemy);
    void OnEnemyDied(Managers::Gameplay::BaseEnemy& enemy);
    void DespawnEnemies();

    bool _spawnInitialEnemies = false;
    Locked* lockedOverlay = nullptr;
    Door* roomDoors = nullptr;
    std::vector<EnemySpawnData> _enemySpawnData;
    Managers::Gameplay::EnemiesManager* _enemiesManager = nullptr;
    bool _unlocked = false;
};

}  // namespace VornFramework::Gameplay
