// One enemy: walking, attacking the wall, taking hits, dying, going back to the pool and
// coming out of it again as new.
#include <cmath>

#include "EnemyWorld.h"
#include "VornFramework/Managers/Gameplay/Enemies/ZombieEnemy.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/RowName.h"

namespace enemies_test {
namespace {

class Enemies : public EnemyWorld {
protected:
    void SetUp() override { Load(); }

    /// A static trigger on `layer` under a fresh object at `at`, as a bullet or a melee hit.
    engine::GameObject& Hitter(const char* layer, engine::Vec2 at) {
        engine::GameObject& o = scene->CreateObject("Hitter");
        o.SetLayer(layer);
        o.transform().SetPosition(at);
        o.AddComponent<engine::CircleCollider>().SetTrigger(true);
        return o;
    }
};

struct SpeedCase {
    const char* name;
    float modifier;
};

class WalkingSpeed : public Enemies, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(WalkingSpeed, IsTheTemplatesSpeedTimesTheEnemysFactor) {
    BaseEnemy* enemy = Spawn(kMeleeZombie, {0, 12, 0});
    ASSERT_NE(enemy, nullptr);
    enemy->SetEnemyActionSpeedModifier(GetParam().modifier);
    Steps(2);
    engine::Vec2 from = enemy->rigidbody2D->position();
    Step(1.0);
    engine::Vec2 to = enemy->rigidbody2D->position();
    EXPECT_NEAR(from.y - to.y, enemy->enemySpeed * GetParam().modifier, 0.01f);
    EXPECT_NEAR(to.x, 0, 1e-4f) << "straight at the target below";
}

INSTANTIATE_TEST_SUITE_P(Enemies, WalkingSpeed,
                         ::testing::Values(SpeedCase{"Slowest", 0.7f}, SpeedCase{"Fastest", 1.1f}),
                         test::RowName());

TEST_F(Enemies, TheFactorIsDrawnOnceBetweenItsEnds) {
    for (int i = 0; i < 20; ++i) {
        BaseEnemy* enemy = Spawn(kMeleeZombie, {float(i) - 10, 12, 0});
        EXPECT_GE(enemy->EnemyActionSpeedModifier(), 0.7f);
        EXPECT_LE(enemy->EnemyActionSpeedModifier(), 1.1f);
    }
}

struct HitCase {
    const char* name;
    const char* layer;
    int hitsToDie;
};

class Hits : public Enemies, public ::testing::WithParamInterface<HitCase> {};

TEST_P(Hits, OnTheHitAreaCostHealthFromTheBulletLayerOnly) {
    BaseEnemy* enemy = Spawn(kMeleeZombie, {0, 10, 0});
    enemy->followTarget = nullptr;  // stays where it is
    Steps(1);
    ASSERT_EQ(enemy->entityStatistics.health, 3);
    int hits = 0;
    while (hits < 5 && !enemy->IsInState(EnemyStateType::Death)) {
        engine::GameObject& h = Hitter(GetParam().layer, {0, 10.5f});
        Steps(2);
        h.Destroy();
        Steps(1);
        ++hits;
    }
    EXPECT_EQ(hits, GetParam().hitsToDie);
}

INSTANTIATE_TEST_SUITE_P(Enemies, Hits,
                         ::testing::Values(HitCase{"OnePerContactOnTheBulletLayer", "Bullet", 3},
                                           HitCase{"NothingFromTheMeleeLayer", "Damaging", 5}),
                         test::RowName());

struct BulletCase {
    const char* name;
    int damage;
    int bulletsToDie;
};

class Bullets : public Enemies, public ::testing::WithParamInterface<BulletCase> {
protected:
    /// A bullet from the game's template, standing at `at` for two steps, then gone.
    void Shoot(engine::Vec2 at) {
        engine::GameObject& b =
            loader->Instantiate({"Templates/Bullet"}, *scene, nullptr, engine::Vec3{at.x, at.y, 0});
        Steps(2);
        b.Destroy();
        Steps(1);
    }
};

TEST_P(Bullets, CostAHealthOfThreeTheEnemysOwnDamageFigure) {
    BaseEnemy* enemy = Spawn(kMeleeZombie, {0, 10, 0});
    enemy->followTarget = nullptr;
    enemy->entityStatistics.damage = GetParam().damage;
    Steps(1);
    int bullets = 0;
    while (bullets < 5 && !enemy->IsInState(EnemyStateType::Death)) {
        Shoot({0, 10.5f});
        ++bullets;
    }
    EXPECT_EQ(bullets, GetParam().bulletsToDie);
}

INSTANTIATE_TEST_SUITE_P(Enemies, Bullets,
                         ::testing::Values(BulletCase{"DamageOne", 1, 3},
                                           BulletCase{"DamageThree", 3, 1}),
                         test::RowName());

TEST_F(Bullets, ABulletInTwoHitAreasAtOnceHurtsOnlyOne) {
    BaseEnemy* a = Spawn(kMeleeZombie, {0, 10, 0});
    BaseEnemy* b = Spawn(kMeleeZombie, {0.1f, 10, 0});
    a->followTarget = b->followTarget = nullptr;
    Steps(1);
    Shoot({0.05f, 10.5f});
    EXPECT_EQ(a->entityStatistics.health + b->entityStatistics.health, 5);
}

TEST_F(Enemies, ADistanceZombieSpitsAtTheWallFromAfarThroughTheOtherZombies) {
    BaseEnemy* spitter = Spawn(kDistanceZombie, {0, 3, 0});
    // A melee zombie stands in the line of fire, kept off the wall.
    BaseEnemy* inTheWay = Spawn(kHarmlessZombie, {0, -0.5f, 0});
    inTheWay->followTarget = nullptr;
    Step(6.0);
    EXPECT_TRUE(spitter->IsInState(EnemyStateType::Attack));
    EXPECT_GT(spitter->transform().position().y, 0.5f) << "it stops short of the wall";
    EXPECT_LT(wall->currentWallHealth(), 40);
    EXPECT_EQ(inTheWay->entityStatistics.health, 3) << "its shots pass through zombies";
}

TEST_F(Enemies, HitTheWallOneSecondAndAStepAfterTheyReachItThenEveryIntervalAndAStep) {
    BaseEnemy* enemy = Spawn(kMeleeZombie, {0, -1.2f, 0});
    int steps = 0;
    while (!enemy->IsInState(EnemyStateType::Attack) && steps < 200) {
        Steps(1);
        ++steps;
    }
    ASSERT_TRUE(enemy->IsInState(EnemyStateType::Attack));
    std::vector<int> hitSteps;
    int health = wall->currentWallHealth();
    for (int step = 1; step <= 160 && hitSteps.size() < 3; ++step) {
        Steps(1);
        if (wall->currentWallHealth() != health) {
            EXPECT_EQ(wall->currentWallHealth(), health - 1) << "one point a hit";
            health = wall->currentWallHealth();
            hitSteps.push_back(step);
        }
    }
    // The attack state began with the contacts of the step before the first one counted
    // here; its first physics tick runs the cool-down from 1 s.
    EXPECT_EQ(hitSteps, (std::vector<int>{51, 102, 153}));
}

TEST_F(Enemies, AHarmlessZombieSwingsAtTheWallWithoutHurtingIt) {
    BaseEnemy* enemy = Spawn(kHarmlessZombie, {0, -1.2f, 0});
    Step(4.0);
    EXPECT_TRUE(enemy->IsInState(EnemyStateType::Attack));
    EXPECT_EQ(wall->currentWallHealth(), 40);
}

TEST_F(Enemies, ADeadEnemyDropsOnceShrinksAndLiesInThePoolAtTheOriginWithoutListeners) {
    BaseEnemy* enemy = Spawn(kMeleeZombie, {1, 9, 0});
    int died = 0;
    enemy->OnEnemyDied.Add([&died](BaseEnemy&) { ++died; });
    Steps(2);
    EXPECT_EQ(summary.data()["enemies_alive"], 1);
    enemy->Damage(3);
    enemy->Damage(1);  // again during the shrink: reported, but no second death
    EXPECT_EQ(died, 2);
    EXPECT_EQ(summary.data()["enemies_alive"], 0) << "a dying enemy is no longer alive";
    EXPECT_TRUE(enemy->IsInState(EnemyStateType::Death));
    EXPECT_FALSE(enemy->collider2D->enabled());
    Step(0.3);
    EXPECT_LT(enemy->shrinkParent->transform().localScale().x, 1.0f);
    EXPECT_TRUE(enemy->gameObject().activeSelf());
    Step(0.4);
    EXPECT_FALSE(enemy->gameObject().activeSelf());
    EXPECT_EQ(enemy->transform().position(), (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(enemy->OnEnemyDied.HasSubscribers());
    EXPECT_FALSE(enemy->OnEnemyRecycled.HasSubscribers());
    EXPECT_TRUE(enemy->IsInState(EnemyStateType::Idle)) << "nothing in the pool walks or hits";
    EXPECT_EQ(InPlay(kMeleeZombie), 0);
    EXPECT_EQ(summary.data()["enemies_spawned"], 1);
    EXPECT_EQ(summary.data()["enemies_killed"], 1);
    EXPECT_EQ(summary.data()["enemies_alive"], 0) << "its recycling takes no second one off";
    // One coin and one red, dropped once.
    Step(0.2);
    const auto* coins = Get<Core::Managers::Pooling::ResourcesPoolManager>("Context/ResourcePool")
                            ->PoolOf({"Templates/Resource"});
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->CountUsedItems(), 2);
}

TEST_F(Enemies, AReusedEnemyStartsAgainAtFullHealthAndSizeAndWalks) {
    BaseEnemy* first = Spawn(kMeleeZombie, {0, 9, 0}, false, true);
    EXPECT_EQ(first->transform().localScale(), (engine::Vec3{6, 6, 1}));
    Steps(1);
    first->Damage(5);
    Step(1.0);
    ASSERT_FALSE(first->gameObject().activeSelf());
    BaseEnemy* again = Spawn(kMeleeZombie, {2, 9, 0});
    ASSERT_EQ(again, first) << "the pool hands the same clone out";
    EXPECT_EQ(again->entityStatistics.health, 3);
    EXPECT_EQ(again->transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(again->shrinkParent->transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(again->IsInState(EnemyStateType::Move));
    EXPECT_TRUE(again->collider2D->enabled());
    EXPECT_EQ(again->transform().position(), (engine::Vec3{2, 9, 0}));
    Steps(1);
    again->Damage(1);
    EXPECT_FALSE(again->IsInState(EnemyStateType::Death)) << "a first hit no longer kills";
}

struct ScaleCase {
    const char* name;
    bool randomScale;
    bool boss;
};

class SpawnScale : public Enemies, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(SpawnScale, FollowsTheSpawnOptions) {
    for (int i = 0; i < 12; ++i) {
        BaseEnemy* enemy =
            Spawn(kMeleeZombie, {float(i) - 6, 12, 0}, GetParam().randomScale, GetParam().boss);
        engine::Vec3 s = enemy->transform().localScale();
        if (GetParam().boss)
            EXPECT_EQ(s, (engine::Vec3{6, 6, 1}));
        else if (GetParam().randomScale)
            EXPECT_TRUE(s == (engine::Vec3{1, 1, 1}) || s == (engine::Vec3{2, 2, 1})) << s.x;
        else
            EXPECT_EQ(s, (engine::Vec3{1, 1, 1}));
    }
}

INSTANTIATE_TEST_SUITE_P(Enemies, SpawnScale,
                         ::testing::Values(ScaleCase{"None", false, false},
                                           ScaleCase{"Random", true, false},
                                           ScaleCase{"Boss", false, true},
                                           ScaleCase{"BothEndAtSix", true, true}),
                         test::RowName());

TEST_F(Enemies, ADyingEnemyIgnoresItsAttackRange) {
    BaseEnemy* enemy = Spawn(kMeleeZombie, {0, -1.0f, 0});
    enemy->followTarget = nullptr;
    Steps(1);
    enemy->Die();
    // The wall begins to touch its range while it shrinks.
    enemy->transform().SetPosition(engine::Vec3{0, -1.6f, 0});
    Step(0.4);
    EXPECT_TRUE(enemy->IsInState(EnemyStateType::Death));
    EXPECT_EQ(wall->currentWallHealth(), 40);
}

TEST_F(Enemies, AnEnemyPutAwayWhileAttackingStandsIdleInThePool) {
    BaseEnemy* enemy = Spawn(kMeleeZombie, {0, -1.2f, 0});
    Step(1.5);
    ASSERT_TRUE(enemy->IsInState(EnemyStateType::Attack));
    int health = wall->currentWallHealth();
    enemy->RecycleEnemy();
    EXPECT_FALSE(enemy->gameObject().activeSelf());
    EXPECT_TRUE(enemy->IsInState(EnemyStateType::Idle));
    Step(3.0);
    EXPECT_EQ(wall->currentWallHealth(), health);
}

TEST_F(Enemies, AManagerWithABrokenTemplateSpawnsNothingAndSaysSo) {
    EXPECT_EQ(Spawn("Templates/Resource", {0, 0, 0}), nullptr);
    EXPECT_TRUE(capture.Contains("EnemiesManager: the template Templates/Resource holds no enemy"));
    EXPECT_EQ(summary.data()["enemies_spawned"], 0);
}

}  // namespace
}  // namespace enemies_test
