#pragma once
// Puts enemies into the world and takes them back: clones of enemy templates from the
// enemies' pool, placed under one container and sent to one follow target. An enemy that
// asks to be recycled goes back to the world origin, forgets its listeners and returns to
// the pool. The run summary counts the enemies spawned, killed and alive (spawned, neither
// dead nor taken back).
#include "VornFramework/Managers/Gameplay/Enemies/BaseEnemy.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine {
class RunSummary;
}
namespace Core::Managers::Pooling {
class EnemiesPoolManager;
}

namespace VornFramework::Managers::Gameplay {

class EnemiesManager : public engine::Component {
public:
    /// Editor: the parent of spawned enemies, and what every one of them walks to.
    engine::GameObject* enemyContainer = nullptr;
    engine::GameObject* enemyFollowTarget = nullptr;

    void Fields(engine::content::FieldVisitor& v) {
        v.Field("enemyContainer", enemyContainer);
        v.Field("enemyFollowTarget", enemyFollowTarget);
    }

    /// Container hook: the enemies' pool and the run summary.
    void Construct(Core::Managers::Pooling::EnemiesPoolManager& enemiesPoolManager,
                   engine::RunSummary& runSummary);

    /// A clone of `templ` at `spawnPosition` (world, with the container at the origin),
    /// walking to the follow target; scaled 1 or 2 at random when `setRandomScale`, and 6 when
    /// `setAsBoss` (which wins). Null, with an error in the log, when the template cannot be
    /// cloned or holds no enemy of type T.
    template <class T = BaseEnemy>
    T* SpawnEnemy(engine::Vec3 spawnPosition, const engine::content::TemplateRef& templ,
                  bool setRandomScale, bool setAsBoss) {
        BaseEnemy* enemy = Spawn(spawnPosition, templ, setRandomScale, setAsBoss);
        T* typed = dynamic_cast<T*>(enemy);
        if (enemy && !typed)
            engine::log::Error("EnemiesManager: the enemy of {0} is not of the type asked for",
                               templ.path);
        return typed;
    }

    int enemiesSpawned() const { return _enemiesSpawned; }
    int enemiesKilled() const { return _enemiesKilled; }
    int enemiesAlive() const { return _enemiesAlive; }

protected:
    void OnCreate() override;

private:
    BaseEnemy* Spawn(engine::Vec3 spawnPosition, const engine::content::TemplateRef& templ,
                     bool setRandomScale, bool setAsBoss);
    void OnEnemyRecycled(BaseEnemy& enemy);
    void OnEnemyDied(BaseEnemy& enemy);
    void Report();

    Core::Managers::Pooling::EnemiesPoolManager* _enemiesPoolManager = nullptr;
    engine::RunSummary* _runSummary = nullptr;
    int _enemiesSpawned = 0;
    int _enemiesKilled = 0;
    int _enemiesAlive = 0;
};

}  // namespace VornFramework::Managers::Gameplay
