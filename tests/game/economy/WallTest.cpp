// The wall: attacks, the dead flag, repairs and their rising cost, the labels and the bar.
#include <optional>
#include <string>

#include "EconomyWorld.h"
#include "Station/Wall.h"
#include "Station/WallManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/RowName.h"

namespace economy_test {
namespace {

// A wall of 40 points whose first repair costs 20 red, with its labels and bar on a canvas,
// and a wall actor on the "Wall" layer.
const char* kWallScene = R"([
  {"name": "Hud", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
     {"name": "Bar", "components": [{"type": "RectTransform"},
        {"type": "Image", "imageType": "Filled"}]},
     {"name": "Health", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
     {"name": "Cost", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
  {"name": "WallManager", "components": [
     {"type": "WallManager", "_startWallHealth": 40, "_startRepairCost": 20,
      "resource": "Data/Resources/Red", "_wallHealthBar": "Hud/Bar",
      "_wallHealthLabel": "Hud/Health", "_repairCostLabel": "Hud/Cost"}]},
  {"name": "Wall", "layer": "Wall", "components": [
     {"type": "Rigidbody", "bodyType": "Static"},
     {"type": "BoxCollider", "size": [9, 0.5]},
     {"type": "Wall", "entityType": "Static", "entityStatistics": {"health": 40, "damage": 0},
      "rigidbody2D": "Wall", "collider2D": "Wall", "_wallManager": "WallManager"}]}
])";

class WallWorld : public EconomyWorld {
protected:
    void SetUp() override {
        Load(kWallScene);
        wall = Get<WallManager>("WallManager");
        bar = Get<engine::ui::Image>("Hud/Bar");
        health = Get<engine::ui::Text>("Hud/Health");
        cost = Get<engine::ui::Text>("Hud/Cost");
    }
    WallManager* wall = nullptr;
    engine::ui::Image* bar = nullptr;
    engine::ui::Text* health = nullptr;
    engine::ui::Text* cost = nullptr;
};

TEST_F(WallWorld, StartsWholeWithItsLabels) {
    EXPECT_EQ(health->text, "40 / 40 HP");
    EXPECT_EQ(cost->text, "20");
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
    EXPECT_EQ(summary.data()["wall_health"], 40);
    EXPECT_EQ(summary.data()["wall_health_max"], 40);
    EXPECT_EQ(summary.data()["wall_repairs"], 0);
    auto* actor = Get<Wall>("Wall");
    EXPECT_EQ(actor->_wallManager, wall);
    EXPECT_EQ(actor->entityType, Wall::EntityType::Static);
    EXPECT_EQ(actor->gameObject().layer(), "Wall");
}

struct AttackCase {
    const char* name;
    int attacks;
    const char* label;
    float fill;
    bool dead;
};

class Attacks : public WallWorld, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(Attacks, TakeAPointEachAndFellThePlayerAtZero) {
    const AttackCase& c = GetParam();
    for (int i = 0; i < c.attacks; ++i) wall->DealDamage(1);
    EXPECT_EQ(health->text, c.label);
    EXPECT_FLOAT_EQ(bar->fillAmount, c.fill);
    EXPECT_EQ(playerManager->IsDead(), c.dead);
    EXPECT_EQ(summary.data()["wall_health"], 40 - c.attacks);
}

INSTANTIATE_TEST_SUITE_P(Wall, Attacks,
                         ::testing::Values(AttackCase{"None", 0, "40 / 40 HP", 1.0f, false},
                                           AttackCase{"Five", 5, "35 / 40 HP", 0.875f, false},
                                           AttackCase{"AllButOne", 39, "1 / 40 HP", 0.025f, false},
                                           AttackCase{"ToZero", 40, "0 / 40 HP", 0.0f, true},
                                           AttackCase{"PastZero", 42, "-2 / 40 HP", 0.0f, true}),
                         test::RowName{});

struct RepairCase {
    const char* name;
    int attacks;
    std::optional<int> red;  // in the wallet first; none: never collected
    bool repaired;
    std::optional<int> redLeft;
};

class Repairs : public WallWorld, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(Repairs, NeedTheFullCostAndADamagedWall) {
    const RepairCase& c = GetParam();
    for (int i = 0; i < c.attacks; ++i) wall->DealDamage(1);
    if (c.red)
        wallet->CollectResources(red, *c.red);
    heard.clear();
    EXPECT_EQ(wall->PerformAction(), c.repaired);
    EXPECT_EQ(wallet->PeekResourceAmount(red), c.redLeft);
    if (c.repaired) {
        EXPECT_EQ(health->text, "40 / 40 HP");
        EXPECT_FLOAT_EQ(bar->fillAmount, 1);
        EXPECT_EQ(cost->text, "30");
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].kind, "paid");
        EXPECT_EQ(heard[0].amount, 20);
    } else {
        EXPECT_EQ(wall->currentWallHealth(), 40 - c.attacks);
        EXPECT_EQ(cost->text, "20");
        EXPECT_TRUE(heard.empty()) << "a refused repair pays nothing";
        EXPECT_EQ(summary.data()["wall_repairs"], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Wall, Repairs,
                         ::testing::Values(RepairCase{"WithExactlyTheCost", 5, 20, true, 0},
                                           RepairCase{"WithMoreThanTheCost", 5, 27, true, 7},
                                           RepairCase{"WithTooLittle", 5, 19, false, 19},
                                           RepairCase{"InAKindNeverCollected", 5, std::nullopt,
                                                      false, std::nullopt},
                                           RepairCase{"AtFullHealth", 0, 100, false, 100}),
                         test::RowName{});

TEST_F(WallWorld, EveryRepairCostsTenMoreAndTheFallenStayFallen) {
    wallet->CollectResources(red, 1000);
    for (int repair = 0; repair < 3; ++repair) {
        wall->DealDamage(40);
        EXPECT_TRUE(wall->RepairWall());
    }
    // 20 + 30 + 40 paid; the next costs 50.
    EXPECT_EQ(wallet->PeekResourceAmount(red), 910);
    EXPECT_EQ(cost->text, "50");
    EXPECT_EQ(health->text, "40 / 40 HP");
    EXPECT_EQ(summary.data()["wall_repairs"], 3);
    EXPECT_TRUE(playerManager->IsDead()) << "a repair does not bring the player back";
}

// The actor base as the wall uses it: damage and death, and velocity on a static body.
class CountingEntity : public VornFramework::Managers::Gameplay::Entity {
public:
    int deaths = 0;
    void Die() override { ++deaths; }
};

TEST_F(WallWorld, AnEntityDiesAtZeroHealthAndAgainWithEveryFurtherBlow) {
    auto& o = scene->CreateObject("Actor");
    auto& e = o.AddComponent<CountingEntity>();
    e.entityStatistics.health = 3;
    e.Damage(2);
    EXPECT_EQ(e.deaths, 0);
    e.Damage(1);
    EXPECT_EQ(e.entityStatistics.health, 0);
    EXPECT_EQ(e.deaths, 1);
    e.Damage(1);
    EXPECT_EQ(e.deaths, 2);
    e.Damage(-5);
    EXPECT_EQ(e.entityStatistics.health, 4);
    EXPECT_EQ(e.deaths, 2);

    auto* actor = Get<Wall>("Wall");
    actor->SetVelocity({3, 0});
    Step(0.1);
    EXPECT_EQ(actor->rigidbody2D->velocity(), (engine::Vec2{0, 0}));
    EXPECT_EQ(actor->transform().position(), (engine::Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace economy_test
