// Wave spawners in both modes, their growth, the wave and kill announcements and the panel
// that shows them.
#include "EnemyWorld.h"
#include "Station/GameplayGameViewWaveModeController.h"
#include "engine/ui/Text.h"

namespace enemies_test {
namespace {

// A region above the wall, a spawner over it whose settings come from each test, an area
// with one periodic entry of `normal` + `bigger` harmless zombies, and the wave panel.
std::string Waves(const std::string& spawner, int normal, int bigger, bool panelOn = true) {
    return R"([
  {"name": "Region", "transform": {"position": [0, 12, 0]},
   "components": [{"type": "BoxCollider", "enabled": false, "size": [6, 3]}]},
  {"name": "Spawner", "components": [{"type": "PeriodicSpawner", "_spawnArea": "Region", )" +
           spawner + R"(}]},
  {"name": "Room", "components": [{"type": "Area", "_enemySpawnData": [
     {"spawnType": "Periodic", "periodicSpawner": "Spawner",
      "numberOfNormalEnemiesInRoom": )" +
           std::to_string(normal) + R"(, "numberOfBiggerEnemies": )" + std::to_string(bigger) +
           R"(, "enemy": "Templates/Enemies/HarmlessZombie"}]}]},
  {"name": "Hud", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
     {"name": "Panel", "active": )" +
           std::string(panelOn ? "true" : "false") + R"(, "components": [{"type": "RectTransform"},
        {"type": "GameplayGameViewWaveModeController", "_waveLabel": "Hud/Panel/Wave",
         "_enemiesKilledLabel": "Hud/Panel/Kills"}],
      "children": [
        {"name": "Wave", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Kills", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}
])";
}

const char* kAfterLastEnemy =
    R"("isWaveMode": true, "periodicStartWaveType": "AfterLastEnemy", "_enemiesIncreseInWave": 2)";

class WaveWorld : public EnemyWorld {
protected:
    void LoadWaves(const std::string& spawner, int normal, int bigger, bool panelOn = true) {
        Load(Waves(spawner, normal, bigger, panelOn));
        spawner_ = Get<PeriodicSpawner>("Spawner");
        room = Get<Area>("Room");
        manager->enemyFollowTarget = nullptr;  // they wait where they come in
    }
    std::string WaveLabel() { return Get<engine::ui::Text>("Hud/Panel/Wave")->text; }
    std::string KillLabel() { return Get<engine::ui::Text>("Hud/Panel/Kills")->text; }
    /// Kills every wave enemy in play and lets their shrink end.
    void KillAll() {
        for (BaseEnemy* e : Active(kHarmlessZombie))
            if (!e->IsInState(EnemyStateType::Death))
                e->Die();
        Step(0.7);
    }

    PeriodicSpawner* spawner_ = nullptr;
    Area* room = nullptr;
};

TEST_F(WaveWorld, AfterTheLastEnemyEachWaveGrowsByTheGrowthAndThePanelFollows) {
    LoadWaves(kAfterLastEnemy, 4, 1);
    room->Unlock();
    struct Expect {
        int wave, total;
    };
    int killed = 0;
    for (Expect e : {Expect{1, 5}, Expect{2, 9}, Expect{3, 13}}) {
        Step(1.0);
        EXPECT_EQ(InPlay(kHarmlessZombie), e.total) << "wave " << e.wave;
        EXPECT_EQ(spawner_->currentWave(), e.wave);
        EXPECT_EQ(WaveLabel(), "Wave: " + std::to_string(e.wave));
        KillAll();
        killed += e.total;
        EXPECT_EQ(KillLabel(), "Zombies Killed " + std::to_string(killed));
    }
    EXPECT_EQ(waves, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(kills, 27);
    EXPECT_EQ(spawner_->numberOfEnemies(), 10);
    EXPECT_EQ(spawner_->numberOfBiggerEnemies(), 7);
}

TEST_F(WaveWorld, AfterTimeAWaveOfTheEntrysSizeComesEveryPeriodWithoutKillsAnnounced) {
    LoadWaves(R"("isWaveMode": true, "periodicStartWaveType": "AfterTime", "_timer": 10,
                 "_enemiesIncreseInWave": 2)",
              2, 1);
    room->Unlock();
    Step(1.0);
    EXPECT_EQ(InPlay(kHarmlessZombie), 3);
    Step(9.5);
    EXPECT_EQ(InPlay(kHarmlessZombie), 6) << "the second wave at 10 s, no bigger";
    KillAll();
    EXPECT_EQ(spawner_->enemiesInWave(), 0) << "the dead leave the list in this mode too";
    Step(10.0);
    EXPECT_EQ(InPlay(kHarmlessZombie), 3);
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(waves, (std::vector<int>{1}));
    EXPECT_EQ(WaveLabel(), "Wave: 1");
    EXPECT_EQ(KillLabel(), "");
}

TEST_F(WaveWorld, WithoutWaveModeNoWaveIsAnnouncedButKillsAre) {
    LoadWaves(R"("periodicStartWaveType": "AfterLastEnemy", "_enemiesIncreseInWave": 1)", 1, 1);
    room->Unlock();
    Step(0.5);
    KillAll();
    Step(0.5);
    EXPECT_TRUE(waves.empty());
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(spawner_->currentWave(), 2);
    EXPECT_EQ(InPlay(kHarmlessZombie), 4);
}

TEST_F(WaveWorld, AWaveWithNobodyInItEndsAtOnce) {
    LoadWaves(kAfterLastEnemy, 0, 0);
    room->Unlock();
    Step(0.5);
    EXPECT_EQ(waves, (std::vector<int>{1, 2}));
    EXPECT_EQ(InPlay(kHarmlessZombie), 4);
}

TEST_F(WaveWorld, APanelSwitchedOnDuringTheFirstAnnouncementShowsTheWaveAtOnce) {
    // As the game screen does: the panel comes on when a wave is first announced.
    bool switched = false;
    bus->Subscribe<VornFramework::Signals::InitializeWaveModeSignal>(
        &switched, [this, &switched](const VornFramework::Signals::InitializeWaveModeSignal&) {
            if (!switched)
                scene->Find("Hud/Panel")->SetActive(true);
            switched = true;
        });
    LoadWaves(kAfterLastEnemy, 1, 0, false);
    room->Unlock();
    EXPECT_TRUE(switched);
    EXPECT_EQ(WaveLabel(), "Wave: 1");
    bus->TryUnsubscribe<VornFramework::Signals::InitializeWaveModeSignal>(&switched);
}

TEST_F(WaveWorld, APanelThatIsOffCountsNoKillsAndShowsTheRunningWaveWhenItComesOn) {
    LoadWaves(kAfterLastEnemy, 1, 0, false);
    room->Unlock();
    Step(0.3);
    KillAll();
    EXPECT_EQ(spawner_->currentWave(), 2);
    scene->Find("Hud/Panel")->SetActive(true);
    EXPECT_EQ(WaveLabel(), "Wave: 2");
    EXPECT_EQ(KillLabel(), "");
    EXPECT_EQ(Get<GameplayGameViewWaveModeController>("Hud/Panel")->enemyCounter, 0);
}

TEST_F(WaveWorld, AWaveEnemyHandedBackWithoutDyingLeavesTheWave) {
    LoadWaves(kAfterLastEnemy, 1, 0);
    room->Unlock();
    Step(0.3);
    ASSERT_EQ(spawner_->enemiesInWave(), 1);
    Active(kHarmlessZombie)[0]->RecycleEnemy();
    EXPECT_EQ(spawner_->currentWave(), 2) << "nobody is left in it";
    EXPECT_EQ(kills, 0);
}

}  // namespace
}  // namespace enemies_test
