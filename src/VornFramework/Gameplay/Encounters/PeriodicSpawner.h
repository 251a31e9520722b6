#pragma once
// Sends enemies in waves from one region. After the last enemy: the next wave starts once
// every enemy of the running waves has died, and both of its batches are larger by the
// growth. After time: a wave of the entry's size starts every period, whatever became of the
// earlier ones. In wave mode each wave's number is announced; kills are announced after the
// last enemy. Dead enemies leave the wave in either mode, and a wave with nobody in it ends
// at once.
#include <vector>

#include "VornFramework/Gameplay/Encounters/EnemySpawnData.h"
#include "engine/async/Routine.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Collider;
}
namespace engine::di {
class SignalBus;
}
namespace VornFramework::Managers::Gameplay {
class BaseEnemy;
class EnemiesManager;
}  // namespace VornFramework::Managers::Gameplay

namespace VornFramework::Gameplay {

class PeriodicSpawner : public engine::Component {
public:
    enum class PeriodicStartWaveType { AfterLastEnemy = 0, AfterTime = 1 };

    /// Editor: announce wave numbers.
    bool isWaveMode = false;
    PeriodicStartWaveType periodicStartWaveType = PeriodicStartWaveType::AfterLastEnemy;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: the bus for the wave and kill signals, the manager that spawns.
    void Construct(engine::di::SignalBus& signalBus,
                   Managers::Gameplay::EnemiesManager& enemiesManager);

    /// Starts the waves of `data`: its template and first batch sizes.
    void Initialize(const EnemySpawnData& data);

    int currentWave() const { return _currentWave; }
    int numberOfEnemies() const { return _numberOfEnemies; }
    int numberOfBiggerEnemies() const { return _numberOfBiggerEnemies; }
    /// How many enemies of the running waves have not died.
    int enemiesInWave() const { return static_cast<int>(_enemiesInWave.size()); }

private:
    struct Member {
        Managers::Gameplay::BaseEnemy* enemy;
        engine::Subscription died;
        engine::Subscription recycled;
    };

    engine::async::Routine TimerRoutine();
    engine::async::Routine WaveRoutine();
    Managers::Gameplay::BaseEnemy* SpawnWaveEnemy(engine::Rect bounds);
    void OnEnemyDied(Managers::Gameplay::BaseEnemy& enemy);
    void OnEnemyRecycled(Managers::Gameplay::BaseEnemy& enemy);
    // Takes the enemy out of the wave and its listeners off the enemy; false if not there.
    bool Leave(Managers::Gameplay::BaseEnemy& enemy);
    void CheckForWaveEnd();
    void NextWave();
    void AnnounceWave();

    engine::Collider* _spawnArea = nullptr;
    float _timer = 0;
    int _currentWave = 1;
    engine::di::SignalBus* _signalBus = nullptr;
    Managers::Gameplay::EnemiesManager* _enemiesManager = nullptr;
    std::vector<Member> _enemiesInWave;
    int _enemiesIncreseInWave = 0;
    EnemySpawnData _data;
    int _numberOfEnemies = 0;
    int _numberOfBiggerEnemies = 0;
};

}  // namespace VornFramework::Gameplay

template <>
struct engine::content::EnumNames<VornFramework::Gameplay::PeriodicSpawner::PeriodicStartWaveType> {
    static constexpr bool defined = true;
    using T = VornFramework::Gameplay::PeriodicSpawner::PeriodicStartWaveType;
    static inline const std::vector<std::pair<T, const char*>> names = {
        {T::AfterLastEnemy, "AfterLastEnemy"}, {T::AfterTime, "AfterTime"}};
};
