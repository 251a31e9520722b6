/*
 * Sends waves of enemies and decides when the next one starts. Initialize takes over an entry and
 * starts either TimerRoutine, which launches a WaveRoutine every period, or a single WaveRoutine,
 * whose successors are started as its enemies go. Each spawned enemy is listed with its two
 * listeners; its death or recycling takes it out through Leave, and in the last-enemy mode an
 * empty list leads through CheckForWaveEnd to a larger wave. The batch sizes are shared by all
 * running waves. Construct must come before Initialize.
 */
#include "VornFramework/Gameplay/Encounters/PeriodicSpawner.h"

#include <algorithm>

#include "VornFramework/Gameplay/Encounters/SpawnPlacement.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemiesManager.h"
#include "VornFramework/Signals/EnemyKilledSignal.h"
#include "VornFramework/Signals/InitializeWaveModeSignal.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/di/SignalBus.h"
#include "engine/physics/Collider.h"

namespace VornFramework::Gameplay {

using Managers::Gameplay::BaseEnemy;

void PeriodicSpawner::Fields(engine::content::FieldVisitor& v) {
    v.Field("isWaveMode", isWaveMode);
    v.Field("periodicStartWaveType", periodicStartWaveType);
    v.Field("_spawnArea", _spawnArea);
    v.Field("_timer", _timer);
    v.Field("_enemiesIncreseInWave", _enemiesIncreseInWave);
}

void PeriodicSpawner::Construct(engine::di::SignalBus& signalBus,
                                Managers::Gameplay::EnemiesManager& enemiesManager) {
    _signalBus = &signalBus;
    _enemiesManager = &enemiesManager;
}

void PeriodicSpawner::Initialize(const EnemySpawnData& data) {
    // A copy is kept because later waves still need the template long after the caller's entry was
    // passed in.
    _data = data;
    _numberOfEnemies = data.numberOfNormalEnemiesInRoom;
    _numberOfBiggerEnemies = data.numberOfBiggerEnemies;
    // The first wave is announced before its routine starts, and later ones likewise in NextWave,
    // so listeners know the number before the wave's enemies appear.
    if (isWaveMode)
        AnnounceWave();
    if (periodicStartWaveType == PeriodicStartWaveType::AfterTime)
        engine::async::StartRoutine(*this, TimerRoutine());
    else
        engine::async::StartRoutine(*this, WaveRoutine());
}

engine::async::Routine PeriodicSpawner::TimerRoutine() {
    // Without a positive wait the loop below would start waves with nothing to space them.
    if (_timer <= 0) {
        engine::log::Error("PeriodicSpawner {0}: a period of {1} s; only one wave is sent",
                           gameObject().Path(), _timer);
        engine::async::StartRoutine(*this, WaveRoutine());
        co_return;
    }
    for (;;) {
        // Started rather than awaited, so the period runs from start to start: with 10 s, waves
        // begin at about 0, 10 and 20 s even while earlier ones are still spawning.
        engine::async::StartRoutine(*this, WaveRoutine());
        co_await engine::async::WaitSeconds(_timer);
    }
}

engine::async::Routine PeriodicSpawner::WaveRoutine() {
    if (!_spawnArea) {
        engine::log::Error("PeriodicSpawner {0} has no region to spawn in", gameObject().Path());
        co_return;
    }
    for (;;) {
        engine::Rect bounds = _spawnArea->bounds();
        // Attempts tell an empty wave (0 tries) from one whose spawns all failed; the two are
        // handled differently below.
        int attempts = 0, spawned = 0;
        // The counts are read at every step: a wave still spawning when they grow goes on to
        // the new counts.
        for (int i = 0; i < _numberOfEnemies; ++i, ++attempts) {
            if (SpawnWaveEnemy(bounds))
                ++spawned;
            co_await engine::async::WaitSeconds(runtime().random().Range(0.0f, kMaxSpawnPause));
        }
        for (int i = 0; i < _numberOfBiggerEnemies; ++i, ++attempts) {
            if (SpawnWaveEnemy(bounds))
                ++spawned;
            co_await engine::async::WaitSeconds(runtime().random().Range(0.0f, kMaxSpawnPause));
        }
        // The usual end: the last enemy to go starts the next wave, not this routine. The spawned
        // count matters when the list is already empty again, because those enemies' departures
        // have then started the next wave and going on here would start it twice.
        if (periodicStartWaveType != PeriodicStartWaveType::AfterLastEnemy || spawned > 0 ||
            !_enemiesInWave.empty())
            co_return;
        // Nobody came, so nobody's death would end this wave: it ends now.
        if (attempts > 0) {
            engine::log::Error(
                "PeriodicSpawner {0}: no enemy of {1} could be spawned; the waves stop",
                gameObject().Path(), _data.enemy.path);
            co_return;
        }
        // An empty wave can still lead somewhere if it grows: with counts 0 and 0 and a growth of
        // 2, NextWave makes them 2 and 2 and the loop runs again as wave 2. Without growth the
        // loop would never end.
        if (_enemiesIncreseInWave <= 0) {
            engine::log::Warning("PeriodicSpawner {0}: its waves are empty and never grow",
                                 gameObject().Path());
            co_return;
        }
        NextWave();
    }
}

BaseEnemy* PeriodicSpawner::SpawnWaveEnemy(engine::Rect bounds) {
    engine::Vec2 p = RandomPointInBounds(runtime().random(), bounds);
    BaseEnemy* enemy = _enemiesManager->SpawnEnemy({p.x, p.y, 0}, _data.enemy, false, false);
    if (!enemy)
        return nullptr;
    Member member{enemy, 0, 0};
    member.died = enemy->OnEnemyDied.Add([this](BaseEnemy& e) { OnEnemyDied(e); });
    member.recycled = enemy->OnEnemyRecycled.Add([this](BaseEnemy& e) { OnEnemyRecycled(e); });
    _enemiesInWave.push_back(member);
    return enemy;
}

bool PeriodicSpawner::Leave(BaseEnemy& enemy) {
    auto it = std::find_if(_enemiesInWave.begin(), _enemiesInWave.end(),
                           [&enemy](const Member& m) { return m.enemy == &enemy; });
    if (it == _enemiesInWave.end())
        return false;
    // Enemies are reused, so a listener left on one would report its next life here too. The
    // handles are read before the erase, which invalidates the iterator.
    enemy.OnEnemyDied.Remove(it->died);
    enemy.OnEnemyRecycled.Remove(it->recycled);
    _enemiesInWave.erase(it);
    return true;
}

void PeriodicSpawner::OnEnemyDied(BaseEnemy& enemy) {
    const bool afterLastEnemy = periodicStartWaveType == PeriodicStartWaveType::AfterLastEnemy;
    // The kill goes out before the enemy leaves the wave, so it precedes the announcement of any
    // wave that this death brings on.
    if (afterLastEnemy)
        _signalBus->Fire(Signals::EnemyKilledSignal{});
    // In both modes: a timed spawner's list would otherwise only grow.
    Leave(enemy);
    if (afterLastEnemy)
        CheckForWaveEnd();
}

void PeriodicSpawner::OnEnemyRecycled(BaseEnemy& enemy) {
    // Handed back without dying: it is no longer part of a wave, and the wave may be over.
    bool left = Leave(enemy);
    enemy.ResetEnemy();
    if (left && periodicStartWaveType == PeriodicStartWaveType::AfterLastEnemy)
        CheckForWaveEnd();
}

void PeriodicSpawner::CheckForWaveEnd() {
    if (!_enemiesInWave.empty())
        return;
    // The counts grow first, since the new routine reads them as soon as it runs.
    NextWave();
    engine::async::StartRoutine(*this, WaveRoutine());
}

void PeriodicSpawner::NextWave() {
    // With batches of 3 and 1 and a growth of 2, wave 2 has 5 and 3. Only the last-enemy mode gets
    // here, so timed waves keep their size.
    _numberOfEnemies += _enemiesIncreseInWave;
    _numberOfBiggerEnemies += _enemiesIncreseInWave;
    _currentWave += 1;
    if (isWaveMode)
        AnnounceWave();
}

void PeriodicSpawner::AnnounceWave() {
    _signalBus->Fire(Signals::InitializeWaveModeSignal(_currentWave));
}

}  // namespace VornFramework::Gameplay
