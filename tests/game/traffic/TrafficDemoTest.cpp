// The traffic of the shipped gameplay scene: the intro car, the near lane's cars after it, the
// station's level-ups make the pump faster, the road button buys the far lane, and a picture
// of a car refuelling with one queued behind it.
#include <filesystem>

#include "TrafficWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/support/Screenshot.h"

namespace traffic_test {
namespace {

class TrafficDemo : public TrafficWorld {
protected:
    explicit TrafficDemo(engine::host::Systems more = engine::host::Systems::None)
        : TrafficWorld(more) {}

    void LoadDemo() {
        scene = &loader->LoadScene("Gameplay-Demo", &outer);
        wallet = Get<economy_test::ResourcesManager>("Economy");
        traffic = Get<TrafficManager>("Traffic");
        carPool = Get<Core::Managers::Pooling::CarPoolManager>("GameplayContext/Pools/Cars");
        road = Get<Road>("Lanes/Near");
    }
    void Press(const char* button) { Get<engine::ui::Button>(button)->Press(); }
};

TEST_F(TrafficDemo, TheIntroCarRefuelsFirstAndTheNearLaneSendsItsCarsOnceTheIntroHasEnded) {
    LoadDemo();
    Car* intro = Get<Car>("IntroTraffic/Car");
    Watch(3.3);
    EXPECT_TRUE(CarsInPlay().empty());
    EXPECT_FALSE(road->IsSpawning());
    EXPECT_EQ(StateName(*intro), "Refueling");
    EXPECT_NEAR(intro->transform().position().x, 1.5f, 0.1f);

    Watch(0.2);
    ASSERT_EQ(CarsInPlay().size(), 1u);
    EXPECT_TRUE(road->IsSpawning());
    Car* car = CarsInPlay()[0];
    // The lane's first car waits behind the intro car, then takes its place at the pump.
    Watch(7);
    EXPECT_EQ(StatesOf(car), (std::vector<std::string>{"Riding", "Idle", "Riding", "Refueling"}));
    EXPECT_FLOAT_EQ(car->transform().position().y, -6.6f);
    EXPECT_NEAR(car->transform().position().x, 1.5f, 0.1f);
    EXPECT_EQ(traffic->carsRefueled(), 1);
    EXPECT_FALSE(Get<Road>("Lanes/Far")->IsSpawning());
    Watch(4);
    EXPECT_EQ(traffic->carsRefueled(), 2);
    // The intro car has driven out of the picture and out of play.
    EXPECT_FALSE(intro->gameObject().activeInHierarchy());
}

TEST_F(TrafficDemo, EachOfTheStationsLevelsTakesASecondOffTheBaseRefuelTime) {
    LoadDemo();
    wallet->CollectResources(coin, 20 + 60 + 150);
    EXPECT_FLOAT_EQ(traffic->baseRefuelTime(), 4);
    for (float expected : {3.0f, 2.0f, 1.0f}) {
        Press("GasStationLevelUp/Button");
        EXPECT_FLOAT_EQ(traffic->baseRefuelTime(), expected);
    }
    EXPECT_EQ(wallet->PeekResourceAmount(coin), 0);
}

TEST_F(TrafficDemo, TheRoadButtonBuysTheFarLaneForSixHundredCoins) {
    LoadDemo();
    Watch(0.1);
    wallet->CollectResources(coin, 599);
    Press("RoadButton/Button");
    EXPECT_FALSE(scene->Find("Lanes/Far")->activeSelf());
    wallet->CollectResources(coin, 1);
    Press("RoadButton/Button");
    EXPECT_EQ(wallet->PeekResourceAmount(coin), 0);
    EXPECT_TRUE(scene->Find("Lanes/Far")->activeSelf());
    EXPECT_FALSE(scene->Find("RoadButton")->activeSelf());
    EXPECT_TRUE(Get<Road>("Lanes/Far")->IsSpawning());
    Watch(0.1);
    int onFarLane = 0;
    for (Car* c : CarsInPlay()) onFarLane += c->road() == Get<Road>("Lanes/Far") ? 1 : 0;
    EXPECT_EQ(onFarLane, 1);
}

class DrawnTraffic : public TrafficDemo {
protected:
    DrawnTraffic() : TrafficDemo(engine::host::Systems::Renderer) {}
};

TEST_F(DrawnTraffic, AScreenshotShowsACarRefuellingWithItsBarHalfFullAndOneQueuedBehindIt) {
    constexpr int kHeight = 960;
    engine::render::Renderer& renderer = host.renderer();
    LoadDemo();
    // The lane's first car, sent as the intro ends, is on its way to the pump.
    Watch(3.4 + 1.2);
    ASSERT_EQ(CarsInPlay().size(), 1u);
    Car* first = CarsInPlay()[0];
    // A second car close behind the first: it reaches the pump while the first refuels.
    Car* second = traffic->SpawnCar(scene->Find("Lanes/Near/Spawn")->transform().position(), *road);
    ASSERT_NE(second, nullptr);
    second->SetRidingState();
    while (first->refuelImage()->fillAmount < 0.5f && Now() < 15) Watch(kFrame);
    ASSERT_EQ(StateName(*first), "Refueling");
    ASSERT_EQ(StateName(*second), "Idle");
    EXPECT_NEAR(second->transform().position().x - first->transform().position().x, 2.7f, 0.1f);

    auto folder = game_test::SaveScreenshot(renderer, runtime, "traffic");

    // The bar over the first car: yellow up to its middle, dark beyond.
    const auto& camera = *Get<engine::render::Camera>("Main Camera");
    auto* fill = first->refuelImage()->gameObject().GetComponent<engine::ui::RectTransform>();
    auto barAt = [&](float share) {
        return game_test::BarPixel(renderer, camera, *fill, share, 0.5f, kHeight);
    };
    engine::Color filled = barAt(0.3f), empty = barAt(0.75f);
    EXPECT_GT(filled.r, 0.8f);
    EXPECT_GT(filled.g, 0.6f);
    EXPECT_LT(filled.b, 0.3f);
    EXPECT_LT(empty.r, 0.4f);
    // The queued car shows no bar.
    EXPECT_FLOAT_EQ(second->refuelCanvas()->alpha, 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace traffic_test
