// The shipped gameplay scene with the economy in it, loaded from its file: the field, the
// wall, the level-up buttons and the pay-in circle, and a picture of them as a player sees it.
#include <filesystem>

#include "EconomyWorld.h"
#include "Station/LevelEntityComponent.h"
#include "Station/Resource.h"
#include "Station/WallManager.h"
#include "VornFramework/Gameplay/Activator.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemiesManager.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/support/Screenshot.h"

namespace economy_test {
namespace {

using VornFramework::Gameplay::Activator;

class GameplayDemo : public EconomyWorld {
protected:
    void SetUp() override { LoadDemo(); }
    void LoadDemo() {
        scene = &loader->LoadScene("Gameplay-Demo", &outer);
        wallet = Get<ResourcesManager>("Economy");
        Step(kFrame);
    }
    int Lying(ResourceData* kind) const {
        int n = 0;
        for (Resource* r : scene->Find("Economy/Resources")->GetComponentsInChildren<Resource>())
            n += r->resourceData() == kind && r->IsCollectable() ? 1 : 0;
        return n;
    }
    std::string TextOf(const char* path) const { return Get<engine::ui::Text>(path)->text; }
};

TEST_F(GameplayDemo, TheFieldNearTheStartHoldsSixteenCoinsAndTenGreensThatThePlayerGathers) {
    int coins = 0, greens = 0;
    for (Resource* r : scene->Find("Economy/Resources")->GetComponentsInChildren<Resource>()) {
        coins += r->resourceData() == coin;
        greens += r->resourceData() == green;
    }
    EXPECT_EQ(coins, 16);
    EXPECT_EQ(greens, 10);
    // The player starts within reach of the whole field.
    Step(1.0);
    EXPECT_EQ(Lying(coin), 0);
    EXPECT_EQ(summary.data()["wallet"],
              nlohmann::ordered_json::parse(R"({"Coin": 16, "Green": 10})"));
}

TEST_F(GameplayDemo, TheWallStandsAtFortyAndItsRepairButtonIsBound) {
    auto* wall = Get<WallManager>("WallManager");
    EXPECT_EQ(TextOf("WallManager/Health/Label"), "40 / 40 HP");
    EXPECT_EQ(TextOf("WallManager/Repair/Cost"), "15");
    EXPECT_EQ(summary.data()["wall_health"], 40);
    for (int i = 0; i < 5; ++i) wall->DealDamage(1);
    wallet->CollectResources(red, 15);
    Get<engine::ui::Button>("WallManager/Repair")->Press();
    EXPECT_EQ(wall->currentWallHealth(), 40);
    EXPECT_EQ(wallet->PeekResourceAmount(red), 0);
    EXPECT_EQ(TextOf("WallManager/Repair/Cost"), "25");
}

TEST_F(GameplayDemo, TheStationAndTheWallLevelUpThroughTheirButtons) {
    EXPECT_EQ(TextOf("GasStationLevelUp/Button/Cost"), "20");
    EXPECT_EQ(TextOf("WallLevelUp/Button/Cost"), "15");
    auto* wall = Get<WallManager>("WallManager");
    for (int i = 0; i < 12; ++i) wall->DealDamage(1);
    wallet->CollectResources(coin, 30);
    wallet->CollectResources(red, 15);
    Get<engine::ui::Button>("GasStationLevelUp/Button")->Press();
    Get<engine::ui::Button>("WallLevelUp/Button")->Press();
    EXPECT_EQ(Get<engine::render::SpriteRenderer>("GasStation")->sprite->name(),
              "Art/GasStationLevel1");
    EXPECT_EQ(Get<engine::render::SpriteRenderer>("Wall")->sprite->name(), "Art/Wall2");
    EXPECT_EQ(TextOf("GasStationLevelUp/Button/Cost"), "60");
    EXPECT_EQ(TextOf("WallLevelUp/Button/Cost"), "40");
    EXPECT_EQ(wallet->PeekResourceAmount(coin), 10);
    EXPECT_EQ(wallet->PeekResourceAmount(red), 0);
    // The wall's level comes with a repair that costs nothing more and leaves the next
    // repair's price alone.
    EXPECT_EQ(TextOf("WallManager/Health/Label"), "40 / 40 HP");
    EXPECT_FLOAT_EQ(Get<engine::ui::Image>("WallManager/Health/Fill")->fillAmount, 1);
    EXPECT_EQ(wall->currentRepairCost(), 15);
}

TEST_F(GameplayDemo, TheFlameThrowersCircleCostsFifteenGreens) {
    auto* circle = Get<Activator>("FlameThrowerCircle");
    EXPECT_EQ(circle->price().resource, green);
    EXPECT_EQ(circle->price().amount, 15);
    EXPECT_EQ(Get<engine::render::WorldText>("FlameThrowerCircle/Label")->text, "0/15");
    // The weapon itself bobs on its spot beside the circle; the circle shows a lock.
    EXPECT_EQ(Get<engine::render::SpriteRenderer>("FlameThrowerCircle/Icon")->sprite->name(),
              "Art/UI/IconLock");
}

TEST_F(GameplayDemo, APlayerStandingInTheCircleStillShootsTheZombieAtTheWall) {
    // Once the intro is over and the pistol looks for targets. The bullets cross the circle
    // on their way down to the wall.
    Step(3.6);
    auto* circle = Get<Activator>("FlameThrowerCircle");
    engine::Vec3 centre = circle->transform().position();
    scene->Find("Player")->transform().SetPosition(centre);
    auto* enemies = Get<VornFramework::Managers::Gameplay::EnemiesManager>("Enemies");
    auto* zombie = enemies->SpawnEnemy(engine::Vec3{1.3f, -1.5f, 0},
                                       {"Templates/Enemies/MeleeZombie"}, false, false);
    ASSERT_NE(zombie, nullptr);
    // Three hits at two shots a second, with time to turn and fly.
    Step(3.0);
    EXPECT_EQ(summary.data()["enemies_killed"], 1) << "the circle took the pistol's bullets";
}

constexpr int kWidth = 540, kHeight = 960;

class DrawnEconomy : public EconomyWorld {
protected:
    DrawnEconomy() : EconomyWorld(engine::host::Systems::Renderer, kWidth, kHeight) {}
};

TEST_F(DrawnEconomy, AScreenshotShowsAPartlyPaidCircleTheLevelUpButtonsAndTheWallsLabels) {
    engine::render::Renderer& renderer = host.renderer();
    scene = &loader->LoadScene("Gameplay-Demo", &outer);
    wallet = Get<ResourcesManager>("Economy");
    Step(kFrame);
    // Five attacks on the wall, the ten greens of the field gathered, and the player steps
    // into the flame thrower's circle, which pays them all in and stands two thirds paid.
    auto* wall = Get<WallManager>("WallManager");
    for (int i = 0; i < 5; ++i) wall->DealDamage(1);
    Step(1.0);
    auto* circle = Get<Activator>("FlameThrowerCircle");
    // It stands at the left of the circle, clear of the weapon's picture and the label.
    scene->Find("Player")->transform().SetPosition(circle->transform().position() +
                                                   engine::Vec3{-0.75f, 0.2f, 0});
    Step(2.0);
    ASSERT_EQ(circle->currentPaid(), 10);
    EXPECT_EQ(Get<engine::render::WorldText>("FlameThrowerCircle/Label")->text, "10/15");
    EXPECT_EQ(Get<engine::ui::Text>("WallManager/Health/Label")->text, "35 / 40 HP");
    EXPECT_FLOAT_EQ(Get<engine::ui::Image>("WallManager/Health/Fill")->fillAmount, 0.875f);

    auto folder = game_test::SaveScreenshot(renderer, runtime, "gameplay-demo");

    const auto& camera = *Get<engine::render::Camera>("Main Camera");
    // The health bar, along its lower edge below the label: red up to seven eighths of its
    // width, dark beyond.
    auto* fill = Get<engine::ui::RectTransform>("WallManager/Health/Fill");
    auto barAt = [&](float share) {
        return game_test::BarPixel(renderer, camera, *fill, share, 0.12f, kHeight);
    };
    engine::Color filled = barAt(0.80f), empty = barAt(0.95f);
    EXPECT_GT(filled.r, 0.6f);
    EXPECT_LT(filled.g, 0.4f);
    EXPECT_LT(empty.r, 0.3f);
    // The station's level-up button is green where nothing is drawn over it.
    engine::Color buttonPixel = game_test::PixelAt(
        renderer, camera,
        Get<engine::ui::RectTransform>("GasStationLevelUp/Button")->worldPosition() +
            engine::Vec3{-0.25f, -0.33f, 0},
        kHeight);
    EXPECT_GT(buttonPixel.g, buttonPixel.r + 0.15f);
    EXPECT_GT(buttonPixel.g, buttonPixel.b + 0.15f);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace economy_test
