// A tap on a tap-to-kill zombie kills it; other zombies do not mind being tapped.
#include "EnemyWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "support/RowName.h"

namespace enemies_test {
namespace {

struct TapCase {
    const char* name;
    const char* templ;
    bool dies;
};

// The world as a 540 x 960 window shows it through a camera 10 units high: 96 pixels a unit,
// the origin at the window's centre.
class Taps : public EnemyWorld, public ::testing::WithParamInterface<TapCase> {
protected:
    Taps() : EnemyWorld(engine::host::Systems::Interface) {}
    void SetUp() override {
        Load(R"([{"name": "Main Camera", "tag": "MainCamera",
                  "transform": {"position": [0, 0, -10]},
                  "components": [{"type": "Camera", "orthographicSize": 5}]}])");
        manager->enemyFollowTarget = nullptr;
    }
    void Tap(engine::Vec2 world) {
        float x = 270 + 96 * world.x, y = 480 - 96 * world.y;  // window pixels, y down
        host.events().PointerDown(x, y);
        host.events().PointerUp(x, y);
        Steps(1);
    }
};

TEST_P(Taps, OnAZombie) {
    BaseEnemy* enemy = Spawn(GetParam().templ, {0, 0, 0});
    Steps(2);
    Tap({3, 3});  // beside it
    EXPECT_FALSE(enemy->IsInState(EnemyStateType::Death));
    Tap({0, 0.5f});
    EXPECT_EQ(enemy->IsInState(EnemyStateType::Death), GetParam().dies);
    EXPECT_EQ(manager->enemiesKilled(), GetParam().dies ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Enemies, Taps,
                         ::testing::Values(TapCase{"TapToKill", kTapZombie, true},
                                           TapCase{"Melee", kMeleeZombie, false}),
                         test::RowName());

}  // namespace
}  // namespace enemies_test
