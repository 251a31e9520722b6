// Drops: each reward's way to the wallet, their timing and signals, drops that outlive their
// dropper, the collect effect's copies, and the field spawner's rows.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "EconomyWorld.h"
#include "Station/Resource.h"
#include "Station/ResourceEntityComponent.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Screen.h"
#include "support/RowName.h"

namespace economy_test {
namespace {

using VornFramework::Data::ResourceReward;
using DropType = ResourceReward::DropType;

// A camera over the origin and a resource bar three units right and four up; a dropper at
// (1, 1), one with the collect effect and one without.
const char* kDropScene = R"([
  {"name": "Camera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographicSize": 5}]},
  {"name": "Bar", "transform": {"position": [3, 4, 0]}},
  {"name": "Dropper", "transform": {"position": [1, 1, 0]},
   "components": [{"type": "ResourceEntityComponent", "_onCollectParticle": "Templates/CollectEffect"}]},
  {"name": "Plain", "transform": {"position": [1, 1, 0]},
   "components": [{"type": "ResourceEntityComponent"}]}
])";

class Drops : public EconomyWorld {
protected:
    void SetUp() override {
        Load(kDropScene, R"({"camera": "Camera", "_resourceFlyTarget": "Bar"})");
        dropper = Get<ResourceEntityComponent>("Dropper");
        plain = Get<ResourceEntityComponent>("Plain");
    }
    std::vector<Resource*> Lying() const {
        std::vector<Resource*> out;
        for (Resource* r : scene->Find("Economy/Resources")->GetComponentsInChildren<Resource>())
            out.push_back(r);
        return out;
    }
    int EffectCopies() const {
        int n = 0;
        for (auto& root : scene->roots()) n += root->name() == "CollectEffect" ? 1 : 0;
        return n;
    }

    ResourceEntityComponent* dropper = nullptr;
    ResourceEntityComponent* plain = nullptr;
};

struct DropCase {
    const char* name;
    DropType dropType;
    int amount;
    bool withEffect;
    std::vector<int> collected;  // amounts announced within the first 0.1 s
    int lying;                   // resources left in the world after 0.1 s
};

class EachDrop : public Drops, public ::testing::WithParamInterface<DropCase> {};

TEST_P(EachDrop, ReachesTheWalletItsOwnWay) {
    const DropCase& c = GetParam();
    ResourceEntityComponent* from = c.withEffect ? dropper : plain;
    from->DropResources({{c.dropType, coin, c.amount}});
    Step(0.1);
    std::vector<int> amounts;
    for (const Heard& h : HeardOf("collected")) {
        amounts.push_back(h.amount);
        EXPECT_NEAR(h.time, 0.02, 1e-6) << "counted just after the effect starts";
    }
    EXPECT_EQ(amounts, c.collected);
    EXPECT_EQ(static_cast<int>(Lying().size()), c.lying);
    EXPECT_EQ(ResourcesInPlay(), c.lying);
    for (Resource* r : Lying()) {
        EXPECT_TRUE(r->IsCollectable());
        EXPECT_EQ(r->resourceData(), coin);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, EachDrop,
    ::testing::Values(DropCase{"NothingFliesToTheBar", DropType::FlyToUI, 0, true, {}, 0},
                      DropCase{"NothingIsDropped", DropType::DropInWorldSpace, 0, true, {}, 0},
                      DropCase{"ThreeAreDropped", DropType::DropInWorldSpace, 3, true, {}, 3},
                      DropCase{"TheEffectCountsAll", DropType::PlayFX, 4, true, {4}, 0},
                      DropCase{"TheEffectCountsNothingAloud", DropType::PlayFX, 0, true, {0}, 0},
                      DropCase{"NoEffectGivesNothing", DropType::PlayFX, 4, false, {}, 0}),
    test::RowName{});

TEST_F(Drops, FiveUnitsFlyToTheBarAndEachCountsOnArrival) {
    // Each unit's flight, from the start of the frame it sets off in to the end of the frame
    // it is counted in.
    std::map<Resource*, double> left, landed;
    auto note = [&](double frameStart) {
        for (Resource* r : Lying())
            if (r->gameObject().activeSelf())
                left.try_emplace(r, frameStart);
        for (auto& [r, t] : left)
            if (!r->gameObject().activeSelf())
                landed.try_emplace(r, Now());
    };
    dropper->DropResources({{DropType::FlyToUI, green, 5}});
    note(0);
    while (Now() < 1.3) {
        double frameStart = Now();
        Step(kFrame);
        if (Now() < 0.1) {
            for (Resource* r : Lying()) EXPECT_FALSE(r->IsCollectable()) << "not to be caught";
        }
        note(frameStart);
    }
    ASSERT_EQ(left.size(), 5u);
    ASSERT_EQ(landed.size(), 5u);
    for (auto& [r, t] : left) {
        double flight = landed[r] - t;
        EXPECT_GE(flight, 0.5 - 1e-6);
        EXPECT_LE(flight, 1.0 + kFrame + 1e-6);
    }
    // One signal of one unit per arrival, at the arrival.
    std::vector<Heard> arrivals = HeardOf("collected");
    ASSERT_EQ(arrivals.size(), 5u);
    std::multiset<double> arrivalTimes, landingTimes;
    for (auto& h : arrivals) {
        EXPECT_EQ(h.resource, green);
        EXPECT_EQ(h.amount, 1);
        arrivalTimes.insert(std::round(h.time / kFrame));
    }
    for (auto& [r, t] : landed) landingTimes.insert(std::round(t / kFrame));
    EXPECT_EQ(arrivalTimes, landingTimes);
    EXPECT_EQ(wallet->PeekResourceAmount(green), 5);
    EXPECT_EQ(ResourcesInPlay(), 0) << "flown units go back to the pool once counted";
}

TEST_F(Drops, AUnitFliesStraightToThePointTheCameraShowsAtTheBar) {
    dropper->DropResources({{DropType::FlyToUI, coin, 1}});
    Step(0.4);
    Resource* unit = Lying().at(0);
    engine::Vec3 p = unit->transform().position();
    // On the straight line from the dropper (give or take its hop) towards the bar at (3, 4).
    EXPECT_GT(p.x, 1.2f);
    EXPECT_GT(p.y, 1.2f);
    Step(0.6);
    ASSERT_EQ(HeardOf("collected").size(), 1u);
}

TEST_F(Drops, ABarOnTheScreenIsReachedWhereTheCameraShowsIt) {
    // A 100 x 200 screen and a bar in the upper-right corner of a screen-space canvas: the
    // camera (10 units high, at the origin) shows that corner at (2.5, 5).
    host.screen().SetSize(100, 200);
    Load(R"([
      {"name": "Camera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "Hud", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
       "children": [{"name": "Bar", "components": [{"type": "RectTransform",
          "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [0, 0]}]}]}
    ])",
         R"({"camera": "Camera", "_resourceFlyTarget": "Hud/Bar"})");
    engine::Vec3 destination;
    ASSERT_TRUE(wallet->ResourceBarDestination(destination));
    EXPECT_NEAR(destination.x, 2.5f, 1e-3);
    EXPECT_NEAR(destination.y, 5.0f, 1e-3);
    EXPECT_FLOAT_EQ(destination.z, 0);
}

TEST_F(Drops, TwoRewardsDropSideBySide) {
    dropper->DropResources({{DropType::DropInWorldSpace, coin, 3}, {DropType::FlyToUI, red, 3}});
    Step(kFrame);
    // After one frame each reward has two units out, not the first reward three.
    int coins = 0, reds = 0;
    for (Resource* r : Lying()) (r->resourceData() == coin ? coins : reds) += 1;
    EXPECT_EQ(coins, 2);
    EXPECT_EQ(reds, 2);
}

TEST_F(Drops, ADropperHandedBackToItsPoolStillGivesItsWholeReward) {
    dropper->DropResources({{DropType::DropInWorldSpace, coin, 40},
                            {DropType::FlyToUI, red, 40},
                            {DropType::PlayFX, green, 6}});
    // A dying enemy goes back to its pool 0.6 s later, halfway through the units.
    Step(0.6);
    dropper->gameObject().SetActive(false);
    Step(2.0);
    int coins = 0;
    for (Resource* r : Lying()) {
        coins += r->resourceData() == coin ? 1 : 0;
        // Units after the dropper left appear where it was last seen.
        EXPECT_NEAR(r->transform().position().x, 1, 0.5f + 1e-4f);
    }
    EXPECT_EQ(coins, 40);
    EXPECT_EQ(wallet->PeekResourceAmount(red), 40);
    EXPECT_EQ(wallet->PeekResourceAmount(green), 6);
}

TEST_F(Drops, EveryCopyOfTheCollectEffectIsGoneOnceItHasPlayed) {
    // The effect loops in its template; each copy still plays once, stands apart from the
    // dropper and clears itself away.
    for (int i = 0; i < 3; ++i) dropper->DropResources({{DropType::PlayFX, coin, 1}});
    Step(kFrame);
    ASSERT_EQ(EffectCopies(), 3);
    dropper->gameObject().SetActive(false);
    Step(0.2);
    for (auto& root : scene->roots())
        if (root->name() == "CollectEffect") {
            EXPECT_TRUE(root->activeInHierarchy()) << "plays on without its dropper";
            EXPECT_GT(root->GetComponent<engine::render::ParticleEmitter>()->particleCount(), 0);
        }
    Step(1.5);
    EXPECT_EQ(EffectCopies(), 0);
    EXPECT_EQ(wallet->PeekResourceAmount(coin), 3);
}

TEST_F(Drops, AnUnknownDropTypeStopsAtItsRewardAndLeavesTheEarlierOnesRunning) {
    std::vector<ResourceReward> rewards = {{DropType::DropInWorldSpace, coin, 2},
                                           {static_cast<DropType>(7), coin, 1},
                                           {DropType::PlayFX, green, 5}};
    EXPECT_THROW(dropper->DropResources(rewards), std::out_of_range);
    Step(0.2);
    EXPECT_EQ(Lying().size(), 2u);
    EXPECT_TRUE(HeardOf("collected").empty());
}

TEST_F(Drops, ARewardOfNoKindGivesNothingAndSaysSo) {
    dropper->DropResources({{DropType::DropInWorldSpace, nullptr, 2},
                            {DropType::FlyToUI, nullptr, 2},
                            {DropType::PlayFX, nullptr, 2},
                            {DropType::DropInWorldSpace, coin, 1}});
    Step(1.5);
    EXPECT_EQ(Lying().size(), 1u) << "the reward of a kind still drops";
    EXPECT_TRUE(HeardOf("collected").empty());
    EXPECT_EQ(EffectCopies(), 0);
    EXPECT_EQ(Logged("a reward names no resource kind"), 1u);
}

// The field spawner: rows of eight one unit apart, the place in the row shared by its points.
TEST_F(EconomyWorld, FieldSpawnerSharesItsRowCounterBetweenPoints) {
    Load(R"([
      {"name": "AreaA", "transform": {"position": [2, 3, 0]},
       "components": [{"type": "BoxCollider", "enabled": false, "size": [4, 2]}]},
      {"name": "AreaB", "transform": {"position": [-10, -5, 0]},
       "components": [{"type": "BoxCollider", "enabled": false, "size": [2, 2]}]},
      {"name": "Field", "components": [{"type": "ResourceSpawner", "_resourceSpawnPoint": [
         {"SpawnArea": "AreaA", "Resource": "Data/Resources/Coin", "NumberOfResourcesToSpawn": 5},
         {"SpawnArea": "AreaB", "Resource": "Data/Resources/Green", "NumberOfResourcesToSpawn": 6}]}]}
    ])");
    Step(kFrame);
    std::vector<std::tuple<std::string, float, float>> placed;
    for (Resource* r : scene->Find("Economy/Resources")->GetComponentsInChildren<Resource>()) {
        engine::Vec3 p = r->transform().position();
        EXPECT_FLOAT_EQ(p.z, 0);
        EXPECT_TRUE(r->IsCollectable());
        placed.emplace_back(r->resourceData() == coin ? "coin" : "green", p.x, p.y);
    }
    // AreaA's lower-left corner is (0, 2), AreaB's (-11, -6).
    std::vector<std::tuple<std::string, float, float>> expected = {
        {"coin", 1.5f, 3},
        {"coin", 2.5f, 3},
        {"coin", 3.5f, 3},
        {"coin", 4.5f, 3},
        {"coin", 5.5f, 3},
        // Three more places in the first row, then a new row.
        {"green", -9.5f, -5},
        {"green", -8.5f, -5},
        {"green", -7.5f, -5},
        {"green", -9.5f, -4},
        {"green", -8.5f, -4},
        {"green", -7.5f, -4}};
    EXPECT_EQ(placed, expected);
}

TEST_F(EconomyWorld, FieldSpawnerSkipsAPointWithoutAKindOrAnArea) {
    Load(R"([
      {"name": "Area", "components": [{"type": "BoxCollider", "enabled": false, "size": [2, 2]}]},
      {"name": "Field", "components": [{"type": "ResourceSpawner", "_resourceSpawnPoint": [
         {"SpawnArea": "Area", "NumberOfResourcesToSpawn": 4},
         {"Resource": "Data/Resources/Coin", "NumberOfResourcesToSpawn": 4},
         {"SpawnArea": "Area", "Resource": "Data/Resources/Red", "NumberOfResourcesToSpawn": 2}]}]}
    ])");
    Step(kFrame);
    EXPECT_EQ(ResourcesInPlay(), 2);
    EXPECT_EQ(Logged("a spawn point has no resource kind"), 1u);
    EXPECT_EQ(Logged("a spawn point has no area"), 1u);
}

}  // namespace
}  // namespace economy_test
