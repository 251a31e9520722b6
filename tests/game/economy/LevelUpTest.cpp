// Level-ups bought through their button: the price, the picture, the events, the last level,
// the refused click's shake and the one-shot button.
#include <cmath>
#include <optional>
#include <string>

#include "EconomyWorld.h"
#include "Station/LevelEntityComponent.h"
#include "VornFramework/Gameplay/ActionableButton.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/RowName.h"

namespace economy_test {
namespace {

// A station of two levels (20 and 60 coins) with a button on a canvas. Buying a level sets
// LevelMarker on and Order on; every level also sets GlobalMarker on and Order off, so Order
// ends off only when the level's own events ran first.
const char* kLevelScene = R"([
  {"name": "Station", "components": [
     {"type": "SpriteRenderer", "sprite": "Art/Wall1"},
     {"type": "LevelEntityComponent", "replaceSpriteOnLevelUp": true, "_objectSprite": "Station",
      "resourceData": "Data/Resources/Coin", "button": "Hud/LevelUp",
      "_costLabel": "Hud/LevelUp/Cost",
      "_level": [
        {"levelUpCost": 20, "sprite": "Art/Wall2", "_levelUpEvents": [
           {"target": "LevelMarker", "operation": "SetActive", "argument": true},
           {"target": "Order", "operation": "SetActive", "argument": true}]},
        {"levelUpCost": 60, "sprite": "Art/Wall3"}],
      "_globalLevelUpEvents": [
        {"target": "GlobalMarker", "operation": "SetActive", "argument": true},
        {"target": "Order", "operation": "SetActive", "argument": false}]}]},
  {"name": "Hud", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                                 {"type": "LevelUpCanvas", "_levelUpButton": "Hud/LevelUp"}],
   "children": [
     {"name": "LevelUp", "components": [
        {"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
        {"type": "ActionableButton", "actionableButton": "Hud/LevelUp",
         "actionableComponent": "Station"}],
      "children": [{"name": "Cost", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]},
  {"name": "LevelMarker", "active": false},
  {"name": "GlobalMarker", "active": false},
  {"name": "Order", "active": false}
])";

class LevelUps : public EconomyWorld {
protected:
    void SetUp() override { LoadLevels(kLevelScene); }
    void LoadLevels(const std::string& objects) {
        Load(objects);
        station = Get<LevelEntityComponent>("Station");
        picture = Get<engine::render::SpriteRenderer>("Station");
        button = Get<engine::ui::Button>("Hud/LevelUp");
        cost = Get<engine::ui::Text>("Hud/LevelUp/Cost");
        Step(kFrame);
    }
    bool Active(const char* path) const { return scene->Find(path)->activeSelf(); }
    float ButtonTurn() const { return button->transform().localEulerAngles().z; }

    LevelEntityComponent* station = nullptr;
    engine::render::SpriteRenderer* picture = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Text* cost = nullptr;
};

TEST_F(LevelUps, TheButtonShowsTheFirstLevelsCost) {
    EXPECT_EQ(cost->text, "20");
    EXPECT_EQ(station->currentLevel(), 0);
    EXPECT_TRUE(Active("Hud/LevelUp"));
}

struct PriceCase {
    const char* name;
    std::optional<int> coins;  // none: never collected
    bool bought;
    std::optional<int> left;
};

class LevelPrice : public LevelUps, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(LevelPrice, ALevelNeedsItsWholeCost) {
    const PriceCase& c = GetParam();
    if (c.coins)
        wallet->CollectResources(coin, *c.coins);
    heard.clear();
    button->Press();
    EXPECT_EQ(station->currentLevel(), c.bought ? 1 : 0);
    EXPECT_EQ(wallet->PeekResourceAmount(coin), c.left);
    EXPECT_EQ(picture->sprite->name(), c.bought ? "Art/Wall2" : "Art/Wall1");
    EXPECT_EQ(cost->text, c.bought ? "60" : "20");
    EXPECT_EQ(Active("LevelMarker"), c.bought);
    EXPECT_EQ(Active("GlobalMarker"), c.bought);
    EXPECT_FALSE(Active("Order")) << "the level's own events run before the shared ones";
    EXPECT_EQ(heard.size(), c.bought ? 1u : 0u);
    if (c.bought) {
        EXPECT_EQ(heard[0].kind, "paid");
        EXPECT_EQ(heard[0].amount, 20);
    }
    // A refused click shakes the button and leaves it upright once the shake is over.
    Step(0.1);
    EXPECT_EQ(std::abs(ButtonTurn()) > 0.01f, !c.bought);
    Step(0.5);
    EXPECT_NEAR(ButtonTurn(), 0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(LevelUps, LevelPrice,
                         ::testing::Values(PriceCase{"NeverCollected", std::nullopt, false,
                                                     std::nullopt},
                                           PriceCase{"OneShort", 19, false, 19},
                                           PriceCase{"ExactlyTheCost", 20, true, 0},
                                           PriceCase{"MoreThanTheCost", 25, true, 5}),
                         test::RowName{});

TEST_F(LevelUps, AfterTheLastLevelTheButtonGoesAndNothingMoreIsBought) {
    wallet->CollectResources(coin, 200);
    EXPECT_TRUE(station->LevelUpEntity());
    // The last purchase hides the button from inside its own click.
    button->Press();
    EXPECT_EQ(station->currentLevel(), 2);
    EXPECT_EQ(picture->sprite->name(), "Art/Wall3");
    EXPECT_FALSE(Active("Hud/LevelUp"));
    heard.clear();
    EXPECT_FALSE(station->LevelUpEntity());
    EXPECT_EQ(station->currentLevel(), 2);
    EXPECT_EQ(wallet->PeekResourceAmount(coin), 120);
    EXPECT_TRUE(heard.empty());
}

TEST_F(LevelUps, AFreeLevelIsBoughtInAKindNeverHeld) {
    auto objects = nlohmann::json::parse(kLevelScene);
    objects[0]["components"][1]["_level"][0]["levelUpCost"] = 0;
    LoadLevels(objects.dump());
    EXPECT_TRUE(station->LevelUpEntity());
    EXPECT_EQ(station->currentLevel(), 1);
    EXPECT_EQ(wallet->PeekResourceAmount(coin), std::nullopt);
}

TEST_F(LevelUps, AOneShotButtonStaysAfterARefusedClickAndGoesAfterAPurchase) {
    auto objects = nlohmann::json::parse(kLevelScene);
    objects[1]["components"][2]["deactivateAfterUse"] = true;
    LoadLevels(objects.dump());
    button->Press();
    Step(kFrame);
    EXPECT_TRUE(Active("Hud/LevelUp")) << "too little money: still for sale";
    wallet->CollectResources(coin, 20);
    button->Press();
    EXPECT_EQ(station->currentLevel(), 1);
    EXPECT_FALSE(Active("Hud/LevelUp"));
}

TEST_F(LevelUps, TheBindingLeavesOtherListenersOnTheButton) {
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Switched off and on again (a menu closing and opening), the binding adds itself once.
    button->gameObject().SetActive(false);
    button->gameObject().SetActive(true);
    wallet->CollectResources(coin, 100);
    button->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(station->currentLevel(), 1);
    EXPECT_EQ(button->onClick.listenerCount(), 2u);
}

}  // namespace
}  // namespace economy_test
