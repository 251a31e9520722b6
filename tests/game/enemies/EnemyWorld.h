#pragma once
// Enemies in the enemies' fixture scene (game/support/EnemyScene.h) over the game's own
// templates and assets, with the kills and waves it hears, and frames of a fixed 0.02 s (one
// physics step each).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Managers/Pooling/EnemiesPoolManager.h"
#include "Station/WallManager.h"
#include "VornFramework/Gameplay/Encounters/Area.h"
#include "VornFramework/Gameplay/Encounters/PeriodicSpawner.h"
#include "VornFramework/Managers/Gameplay/Enemies/BaseEnemy.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemiesManager.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemyStateManager.h"
#include "VornFramework/Signals/EnemyKilledSignal.h"
#include "VornFramework/Signals/InitializeWaveModeSignal.h"
#include "game/support/EnemyScene.h"
#include "game/support/GameWorld.h"

namespace enemies_test {

using game_test::kDistanceZombie;
using game_test::kHarmlessZombie;
using game_test::kMeleeZombie;
using game_test::kTapZombie;
using VornFramework::Gameplay::Area;
using VornFramework::Gameplay::PeriodicSpawner;
using VornFramework::Managers::Gameplay::BaseEnemy;
using VornFramework::Managers::Gameplay::EnemiesManager;
using VornFramework::Managers::Gameplay::EnemyStateType;

class EnemyWorld : public game_test::GameWorld {
protected:
    static constexpr float kStep = kFrame;

    explicit EnemyWorld(engine::host::Systems more = engine::host::Systems::None)
        : GameWorld(more, 540, 960, 11) {
        BuildOuter();
        bus->Subscribe<VornFramework::Signals::InitializeWaveModeSignal>(
            this, [this](const VornFramework::Signals::InitializeWaveModeSignal& s) {
                waves.push_back(s.Wave());
            });
        bus->Subscribe<VornFramework::Signals::EnemyKilledSignal>(
            this, [this](const VornFramework::Signals::EnemyKilledSignal&) { ++kills; });
    }
    ~EnemyWorld() override {
        bus->TryUnsubscribe<VornFramework::Signals::InitializeWaveModeSignal>(this);
        bus->TryUnsubscribe<VornFramework::Signals::EnemyKilledSignal>(this);
    }

    /// Loads the fixture's objects and `objects` (a JSON list of more objects).
    engine::Scene& Load(const std::string& objects = "[]") {
        scene = &loader->LoadSceneFromJson(game_test::EnemySceneFile(objects), "Fixture",
                                           "Fixture.json", &outer);
        manager = Get<EnemiesManager>("Enemies");
        wall = Get<WallManager>("WallManager");
        pool = Get<Core::Managers::Pooling::EnemiesPoolManager>("Context/EnemyPool");
        return *scene;
    }

    BaseEnemy* Spawn(const char* templ, engine::Vec3 at, bool randomScale = false,
                     bool boss = false) {
        return manager->SpawnEnemy({at.x, at.y, at.z}, {templ}, randomScale, boss);
    }

    /// Enemies of `templ` handed out now.
    int InPlay(const char* templ) const {
        const auto* p = pool->PoolOf({templ});
        return p ? p->CountUsedItems() : 0;
    }
    /// The enemies of `templ` handed out now, in slot order.
    std::vector<BaseEnemy*> Active(const char* templ) const {
        std::vector<BaseEnemy*> out;
        if (const auto* p = pool->PoolOf({templ}))
            for (const auto& slot : p->Slots())
                if (slot.Used())
                    out.push_back(slot.Item->GetComponent<BaseEnemy>());
        return out;
    }

    EnemiesManager* manager = nullptr;
    WallManager* wall = nullptr;
    Core::Managers::Pooling::EnemiesPoolManager* pool = nullptr;
    std::vector<int> waves;
    int kills = 0;
};

}  // namespace enemies_test
