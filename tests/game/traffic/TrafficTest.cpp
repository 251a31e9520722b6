// Cars on a road in a fixture scene: the spawn rhythm, the refuel and its rewards, queueing,
// the purchase of a lane, and cars leaving play at the road's end.
#include <algorithm>
#include <cmath>

#include "Station/Resource.h"
#include "Station/VFXPlay.h"
#include "TrafficWorld.h"
#include "VornFramework/Managers/Gameplay/EntitySkeletonAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Ease.h"
#include "support/RowName.h"

namespace traffic_test {
namespace {

// One frame either way: waits end in the frame that reaches them.
constexpr double kSlack = 0.03;

class Traffic : public TrafficWorld {
protected:
    /// A car sent riding from world x on the fixture's road.
    Car* SendCar(float x) {
        Car* car = traffic->SpawnCar({x, 0, 0}, *road);
        EXPECT_NE(car, nullptr);
        if (car)
            car->SetRidingState();
        return car;
    }
    /// What the car's rig plays on its base track, and how fast.
    static std::string Playing(const Car& car) {
        auto* animator = dynamic_cast<VornFramework::Managers::Gameplay::EntitySkeletonAnimator*>(
            car.EntityAnimator);
        if (!animator || !animator->skeletonAnimation())
            return "nothing";
        const engine::anim::TrackEntry* entry =
            animator->skeletonAnimation()->state().GetCurrent(0);
        return entry ? entry->animation().name : "nothing";
    }
    int CoinsLying() const {
        int n = 0;
        for (Resource* r : scene->Find("Economy/Resources")->GetComponentsInChildren<Resource>())
            n += r->gameObject().activeInHierarchy() && r->resourceData() == coin ? 1 : 0;
        return n;
    }
};

// ---- the spawn rhythm ---------------------------------------------------------------------

struct RhythmRow {
    const char* name;
    float lowerBy;    // taken off the base refuel time before the first frame
    int extraStarts;  // further starts of the spawner beside its own
    float baseAfter;  // the base refuel time then
    double gap;       // seconds between cars
};

class SpawnRhythm : public Traffic, public ::testing::WithParamInterface<RhythmRow> {};

TEST_P(SpawnRhythm, ACarEveryBaseRefuelTimePlusOneSecondWhileThePumpIsFree) {
    const RhythmRow& row = GetParam();
    LoadTraffic(RoadObject(R"({"autoInitialize": true})"));
    traffic->DecreseRefuelTime(row.lowerBy);
    for (int i = 0; i < row.extraStarts; ++i) road->Initialize();
    EXPECT_FLOAT_EQ(traffic->baseRefuelTime(), row.baseAfter);
    Watch(3 * row.gap + 0.5);
    ASSERT_EQ(spawns.size(), 4u);
    for (size_t i = 1; i < spawns.size(); ++i)
        EXPECT_NEAR(spawns[i] - spawns[i - 1], row.gap, kSlack) << "car " << i;
}

INSTANTIATE_TEST_SUITE_P(Road, SpawnRhythm,
                         ::testing::Values(RhythmRow{"BaseFour", 0, 0, 4, 5},
                                           RhythmRow{"StartedFourTimes", 0, 3, 4, 5},
                                           RhythmRow{"BaseLoweredPastZero", 10, 0, 0, 1}),
                         test::RowName{});

TEST_F(Traffic, NoCarIsSentWhileOneOfTheRoadsCarsRefuels) {
    LoadTraffic(RoadObject(R"({"autoInitialize": true})") + "," + kPump);
    Watch(21);
    // Cars reach the pump 2.2 s after they appear and refuel for 4: the wake-ups at 5 and 15
    // find the pump busy and send nothing.
    ASSERT_EQ(spawns.size(), 3u);
    // Two waits each, each ending in the frame that reaches it.
    EXPECT_NEAR(spawns[1] - spawns[0], 10, 2 * kSlack);
    EXPECT_NEAR(spawns[2] - spawns[1], 10, 2 * kSlack);
}

// ---- the refuel ---------------------------------------------------------------------------

TEST_F(Traffic, ACarRefuelsForFourSecondsWithItsBarFillingThenDropsItsRewards) {
    LoadTraffic(RoadObject() + "," + kPump);
    Car* car = SendCar(8);
    Watch(3);
    double start = WhenEntered(car, "Refueling");
    ASSERT_GT(start, 0);
    EXPECT_TRUE(road->isRefueling);
    EXPECT_TRUE(car->isRefueling);
    // It stopped as its front touched the pump.
    float stoppedAt = car->transform().position().x;
    EXPECT_NEAR(stoppedAt, 0.15f + 1.35f, 0.1f);
    EXPECT_FLOAT_EQ(car->refuelCanvas()->alpha, 1);
    EXPECT_EQ(Playing(*car), "Idle");

    // Half way through, the bar stands where the tweens' default ease puts it.
    Watch(start + 2 - Now());
    EXPECT_NEAR(car->refuelImage()->fillAmount,
                engine::tween::Evaluate(engine::tween::kDefaultEase, 0.5f), 0.02f);
    EXPECT_FLOAT_EQ(car->transform().position().x, stoppedAt);
    EXPECT_EQ(wallet->PeekResourceAmount(green).value_or(0), 0);

    Watch(2.5);
    double end = WhenEntered(car, "Riding", start);
    EXPECT_NEAR(end - start, 4, kSlack);
    EXPECT_FALSE(road->isRefueling);
    EXPECT_TRUE(car->isRefueling);  // it never refuels again
    EXPECT_FLOAT_EQ(car->refuelCanvas()->alpha, 0);
    EXPECT_LT(car->transform().position().x, stoppedAt - 1);
    EXPECT_EQ(Playing(*car), "Walk");
    // Five coins dropped where it stood, one green counted (no bar to fly to here).
    EXPECT_EQ(CoinsLying(), 5);
    EXPECT_EQ(wallet->PeekResourceAmount(green), 1);
    EXPECT_EQ(traffic->carsRefueled(), 1);
    EXPECT_EQ(summary.data()["cars_refueled"], 1);
}

TEST_F(Traffic, AQueuedCarWaitsBehindTheRefuellingOneAndRidesOnWhenItLeaves) {
    LoadTraffic(RoadObject() + "," + kPump);
    Car* first = SendCar(4);
    Car* second = SendCar(8);
    Watch(14);
    EXPECT_EQ(StatesOf(first), (std::vector<std::string>{"Riding", "Refueling", "Riding"}));
    EXPECT_EQ(StatesOf(second),
              (std::vector<std::string>{"Riding", "Idle", "Riding", "Refueling", "Riding"}));
    double firstDone = WhenEntered(first, "Riding", WhenEntered(first, "Refueling"));
    double queued = WhenEntered(second, "Idle");
    EXPECT_LT(queued, firstDone);
    EXPECT_GE(WhenEntered(second, "Riding", queued), firstDone);
    EXPECT_GT(WhenEntered(second, "Refueling"), firstDone);
    EXPECT_EQ(traffic->carsRefueled(), 2);
}

TEST_F(Traffic, ACarTouchingOneBehindItDrivesOn) {
    LoadTraffic(RoadObject());
    Car* ahead = SendCar(4);
    Car* behind = SendCar(5);
    Watch(0.1);
    EXPECT_EQ(StateName(*ahead), "Riding");
    EXPECT_LT(ahead->transform().position().x, 3.8f);
    EXPECT_EQ(StateName(*behind), "Idle");
    // Once the one ahead has pulled away, the one behind follows.
    Watch(1.5);
    EXPECT_EQ(StateName(*behind), "Riding");
}

TEST_F(Traffic, ALoweredBaseRefuelTimeShortensTheNextWaitButOnlyLaterCarsRefuels) {
    LoadTraffic(RoadObject(R"({"autoInitialize": true})") + "," + kPump);
    Watch(0.5);
    ASSERT_EQ(CarsInPlay().size(), 1u);
    Car* early = CarsInPlay()[0];
    traffic->DecreseRefuelTime(1);
    Watch(16);
    // The wake-up at 5 finds the pump busy; the next wait is already one second shorter.
    ASSERT_GE(spawns.size(), 2u);
    EXPECT_NEAR(spawns[1] - spawns[0], 5 + 4, kSlack);
    Car* later = nullptr;
    for (const Seen& s : seen)
        if (s.time > spawns[1] - kSlack && s.car != early)
            later = s.car;
    ASSERT_NE(later, nullptr);
    EXPECT_FLOAT_EQ(early->refuelTime, 4);
    EXPECT_FLOAT_EQ(later->refuelTime, 3);
    double earlyStart = WhenEntered(early, "Refueling");
    double laterStart = WhenEntered(later, "Refueling");
    EXPECT_NEAR(WhenEntered(early, "Riding", earlyStart) - earlyStart, 4, kSlack);
    EXPECT_NEAR(WhenEntered(later, "Riding", laterStart) - laterStart, 3, kSlack);
}

TEST_F(Traffic, ARefuellingCarGoesOnRefuellingWhenTheCarBehindItLeaves) {
    LoadTraffic(RoadObject() + "," + kPump);
    Car* first = SendCar(4);
    Car* second = SendCar(8);
    Watch(3);
    ASSERT_EQ(StateName(*first), "Refueling");
    ASSERT_EQ(StateName(*second), "Idle");
    double start = WhenEntered(first, "Refueling");
    // The queued car is taken out of play: the contact ends for the one at the pump.
    traffic->ReleaseCar(*second);
    Watch(0.1);
    EXPECT_EQ(StateName(*first), "Refueling");
    Watch(start + 4.2 - Now());
    EXPECT_NEAR(WhenEntered(first, "Riding", start) - start, 4, kSlack);
    EXPECT_EQ(traffic->carsRefueled(), 1);
}

// ---- leaving play and coming back ---------------------------------------------------------

TEST_F(Traffic, ACarPastTheRoadsEndGoesBackToThePoolAndTheCountStaysBoundedForTenMinutes) {
    LoadTraffic(RoadObject(R"({"autoInitialize": true})") + "," + kPump);
    int mostInPlay = 0;
    float leftmost = 0;
    for (int frame = 0; frame < static_cast<int>(600 / kFrame); ++frame) {
        runtime.Step(kFrame);
        mostInPlay = std::max(mostInPlay, LiveCars());
        for (Car* c : CarsInPlay()) leftmost = std::min(leftmost, c->transform().position().x);
    }
    // A car takes under ten seconds from its spawn point past the end; one leaves about as
    // the next comes, and the pool hands the same clones out again.
    EXPECT_LE(mostInPlay, 2);
    EXPECT_LE(ClonesMade(), 2);
    EXPECT_GT(leftmost, -9.1f);
    EXPECT_GE(traffic->carsRefueled(), 59);
    for (const auto& slot : carPool->PoolOf({"Templates/Car"})->Slots()) {
        if (slot.Used())
            continue;
        Car* idle = slot.Item->GetComponent<Car>();
        EXPECT_FALSE(slot.Item->activeSelf());
        EXPECT_EQ(StateName(*idle), "none");
        EXPECT_FALSE(idle->isRefueling);
        EXPECT_FLOAT_EQ(idle->refuelCanvas()->alpha, 0);
    }
}

TEST_F(Traffic, ACarTakenOutAtThePumpComesBackResetAndRefuelsAgain) {
    LoadTraffic(RoadObject() + "," + kPump);
    Car* car = SendCar(4);
    Watch(2);
    ASSERT_EQ(StateName(*car), "Refueling");
    traffic->ReleaseCar(*car);
    EXPECT_FALSE(road->isRefueling);
    EXPECT_EQ(StateName(*car), "none");
    EXPECT_FALSE(car->isRefueling);
    EXPECT_FLOAT_EQ(car->currentRefuelingTime(), 0);
    EXPECT_FLOAT_EQ(car->refuelImage()->fillAmount, 0);
    EXPECT_FLOAT_EQ(car->refuelCanvas()->alpha, 0);

    // Handed out again after the station got faster: it takes the refuel time of now.
    traffic->DecreseRefuelTime(2);
    double back = Now();
    Car* again = SendCar(4);
    ASSERT_EQ(again, car);
    EXPECT_FLOAT_EQ(again->refuelTime, 2);
    Watch(5);
    double start = WhenEntered(again, "Refueling", back);
    ASSERT_GT(start, 0);
    EXPECT_NEAR(WhenEntered(again, "Riding", start) - start, 2, kSlack);
    EXPECT_EQ(traffic->carsRefueled(), 1);
    EXPECT_EQ(wallet->PeekResourceAmount(green), 1);
}

// ---- buying a lane ------------------------------------------------------------------------

const char* kSeller = R"(
  {"name": "Seller", "components": [
     {"type": "Road", "resourceData": "Data/Resources/Coin", "button": "Button",
      "road": "Lane", "vfx": "Lane/Opening"}]},
  {"name": "Button"},
  {"name": "Lane", "active": false, "transform": {"position": [0, -3, 0]},
   "components": [{"type": "Road", "_spawnPoint": "Lane/Spawn", "_endPoint": "Lane/End"}],
   "children": [
     {"name": "Spawn", "transform": {"position": [8, 0, 0]}},
     {"name": "End", "transform": {"position": [-9, 0, 0]}},
     {"name": "Opening", "components": [{"type": "VFXPlay", "VFX": ["Lane/Opening/Sparks"]}],
      "children": [{"name": "Sparks", "components": [
        {"type": "ParticleEmitter", "playOnAwake": false, "loop": false, "duration": 0.3,
         "rateOverTime": 0, "bursts": [{"time": 0, "count": 10}]}]}]}]})";

struct PurchaseRow {
    const char* name;
    int held;   // coins in the wallet; -1: never collected
    int price;  // 0: through the button's action (600)
    bool bought;
    int left;
};

class Purchase : public Traffic, public ::testing::WithParamInterface<PurchaseRow> {};

TEST_P(Purchase, OpensTheLaneOnlyWhenTheWalletHoldsThePrice) {
    const PurchaseRow& row = GetParam();
    LoadTraffic(kSeller);
    if (row.held >= 0)
        wallet->CollectResources(coin, row.held);
    heard.clear();
    auto* seller = Get<Road>("Seller");
    bool done = row.price ? seller->purchase(row.price) : seller->PerformAction();
    EXPECT_EQ(done, row.bought);
    EXPECT_EQ(wallet->PeekResourceAmount(coin).value_or(0), row.left);
    EXPECT_EQ(HeardOf("paid").size(), row.bought ? 1u : 0u);
    EXPECT_EQ(scene->Find("Lane")->activeSelf(), row.bought);
    EXPECT_EQ(scene->Find("Button")->activeSelf(), !row.bought);
    EXPECT_EQ(Get<engine::render::ParticleEmitter>("Lane/Opening/Sparks")->isPlaying(), row.bought);
    Watch(0.1);
    EXPECT_EQ(CarsInPlay().size(), row.bought ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Road, Purchase,
                         ::testing::Values(PurchaseRow{"ExactlyThePrice", 600, 0, true, 0},
                                           PurchaseRow{"OneCoinShort", 599, 0, false, 599},
                                           PurchaseRow{"NeverCollected", -1, 0, false, 0},
                                           PurchaseRow{"TheIntrosPrice", 50, 50, true, 0}),
                         test::RowName{});

TEST_F(Traffic, ABoughtLaneIsNotSoldTwice) {
    LoadTraffic(kSeller);
    wallet->CollectResources(coin, 1200);
    auto* seller = Get<Road>("Seller");
    ASSERT_TRUE(seller->PerformAction());
    Watch(0.1);
    EXPECT_FALSE(seller->PerformAction());
    EXPECT_EQ(wallet->PeekResourceAmount(coin), 600);
    // Still one spawner on the lane.
    Watch(10.5);
    EXPECT_EQ(spawns.size(), 3u);
}

}  // namespace
}  // namespace traffic_test
