#include "VornFramework/Managers/Gameplay/Enemies/EnemiesManager.h"

#include "Core/Managers/Pooling/EnemiesPoolManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunSummary.h"
#include "engine/core/Runtime.h"

namespace VornFramework::Managers::Gameplay {

namespace {
constexpr float kBossScale = 6.0f;
}

void EnemiesManager::Construct(Core::Managers::Pooling::EnemiesPoolManager& enemiesPoolManager,
                               engine::RunSummary& runSummary) {
    _enemiesPoolManager = &enemiesPoolManager;
    _runSummary = &runSummary;
}

void EnemiesManager::OnCreate() {
    Report();
}

BaseEnemy* EnemiesManager::Spawn(engine::Vec3 spawnPosition,
                                 const engine::content::TemplateRef& templ, bool setRandomScale,
                                 bool setAsBoss) {
    engine::GameObject* clone =
        _enemiesPoolManager->SpawnObject(templ, enemyContainer, spawnPosition, false);
    if (!clone)
        return nullptr;
    auto* enemy = clone->GetComponent<BaseEnemy>();
    if (!enemy) {
        engine::log::Error("EnemiesManager: the template {0} holds no enemy", templ.path);
        _enemiesPoolManager->ReleaseObject(*clone);
        return nullptr;
    }
    enemy->OnEnemyDied.Add([this](BaseEnemy& e) { OnEnemyDied(e); });
    enemy->OnEnemyRecycled.Add([this](BaseEnemy& e) { OnEnemyRecycled(e); });
    if (setRandomScale) {
        // 1 or 2, with equal chance.
        auto n = static_cast<float>(runtime().random().Range(1, 3));
        enemy->SetScale({n, n, 1});
    }
    if (setAsBoss)
        enemy->SetScale({kBossScale, kBossScale, 1});
    enemy->StartMoving(enemyFollowTarget);
    ++_enemiesSpawned;
    ++_enemiesAlive;
    Report();
    return enemy;
}

void EnemiesManager::OnEnemyRecycled(BaseEnemy& enemy) {
    // One taken back without dying (its area was cleared) leaves the living too.
    if (!enemy.IsInState(EnemyStateType::Death)) {
        --_enemiesAlive;
        Report();
    }
    enemy.SetPosition({0, 0, 0});
    enemy.ResetEnemy();
    _enemiesPoolManager->ReleaseObject(enemy.gameObject());
}

void EnemiesManager::OnEnemyDied(BaseEnemy& enemy) {
    // Further hits during the shrink report the death again; it is one kill.
    if (enemy.IsInState(EnemyStateType::Death))
        return;
    ++_enemiesKilled;
    --_enemiesAlive;
    Report();
}

void EnemiesManager::Report() {
    if (!_runSummary)
        return;
    _runSummary->Set("enemies_spawned", _enemiesSpawned);
    _runSummary->Set("enemies_killed", _enemiesKilled);
    _runSummary->Set("enemies_alive", _enemiesAlive);
}

}  // namespace VornFramework::Managers::Gameplay
