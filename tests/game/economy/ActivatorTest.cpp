// Pay-in circles: one unit every 0.1 s while the player stands inside, the units flying in,
// the label, the unlock, and one payment at a time.
#include <string>

#include "EconomyWorld.h"
#include "Station/Resource.h"
#include "VornFramework/Gameplay/Activator.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/WorldText.h"
#include "support/RowName.h"

namespace economy_test {
namespace {

using VornFramework::Gameplay::Activator;

// A player (on the "Player" layer, with a second collider of its own on a child) waiting left
// of a circle that costs 10 green and switches a door off when it is paid; a crate on another
// layer.
const char* kCircleScene = R"([
  {"name": "Player", "layer": "Player", "transform": {"position": [-6, 0, 0]},
   "components": [{"type": "Rigidbody", "gravityScale": 0}, {"type": "CircleCollider", "radius": 0.3}],
   "children": [{"name": "Feet", "layer": "Player", "transform": {"position": [0, -0.2, 0]},
      "components": [{"type": "CircleCollider", "radius": 0.2, "enabled": false}]}]},
  {"name": "Crate", "transform": {"position": [6, 0, 0]},
   "components": [{"type": "Rigidbody", "gravityScale": 0}, {"type": "CircleCollider", "radius": 0.3}]},
  {"name": "Circle", "components": [
     {"type": "CircleCollider", "isTrigger": true, "radius": 1},
     {"type": "Activator", "_collider": "Circle", "_progressLabel": "Circle/Label",
      "_activatorCost": {"resource": "Data/Resources/Green", "amount": 10},
      "OnUnlock": [{"target": "Door", "operation": "SetActive", "argument": false}]}],
   "children": [{"name": "Label", "components": [{"type": "WorldText"}]}]},
  {"name": "Door"}
])";

class PayIn : public EconomyWorld {
protected:
    void SetUp() override {
        LoadWithPrice(R"({"resource": "Data/Resources/Green", "amount": 10})");
    }
    void LoadWithPrice(const std::string& price) {
        auto objects = nlohmann::json::parse(kCircleScene);
        objects[2]["components"][1]["_activatorCost"] = nlohmann::json::parse(price);
        Load(objects.dump());
        circle = Get<Activator>("Circle");
        label = Get<engine::render::WorldText>("Circle/Label");
    }
    // Moves a body to `at` and steps one frame, so the contact begins.
    void MoveTo(const char* path, engine::Vec3 at) {
        engine::GameObject* o = scene->Find(path);
        o->transform().SetPosition(at);
        o->GetComponent<engine::Rigidbody>()->WakeUp();
        Step(kFrame);
    }
    int Paid() const {
        int n = 0;
        for (auto& h : HeardOf("paid")) n += h.amount;
        return n;
    }

    Activator* circle = nullptr;
    engine::render::WorldText* label = nullptr;
};

TEST_F(PayIn, AFreshCircleShowsNothingPaid) {
    EXPECT_EQ(label->text, "0/10");
    EXPECT_EQ(circle->currentPaid(), 0);
}

TEST_F(PayIn, StandingInsidePaysWhatTheWalletHoldsTenthsOfASecondApartThenStops) {
    wallet->CollectResources(green, 3);
    MoveTo("Player", {0.2f, 0, 0});
    double entered = Now();
    Step(1.0);
    std::vector<Heard> paid = HeardOf("paid");
    ASSERT_EQ(paid.size(), 3u);
    for (size_t i = 0; i < paid.size(); ++i) {
        EXPECT_EQ(paid[i].amount, 1);
        EXPECT_NEAR(paid[i].time, entered + 0.1 * static_cast<double>(i), 1e-6);
    }
    EXPECT_EQ(circle->currentPaid(), 3);
    EXPECT_FALSE(circle->isPaying()) << "the routine has run through its ten turns";
    EXPECT_EQ(label->text, "3/10") << "every unit has landed";
    EXPECT_EQ(ResourcesInPlay(), 0);
    EXPECT_EQ(wallet->PeekResourceAmount(green), 0);

    // More money while still standing inside pays nothing until the player steps in again.
    wallet->CollectResources(green, 20);
    Step(0.5);
    EXPECT_EQ(circle->currentPaid(), 3);
    MoveTo("Player", {-6, 0, 0});
    MoveTo("Player", {0.2f, 0, 0});
    Step(0.05);
    EXPECT_EQ(circle->currentPaid(), 4);
}

TEST_F(PayIn, TheUnitsFlyFromWherethePlayerSteppedIn) {
    wallet->CollectResources(green, 1);
    MoveTo("Player", {0.5f, 0.5f, 0});
    Resource* unit = scene->Find("Economy/Resources")->GetComponentInChildren<Resource>();
    ASSERT_NE(unit, nullptr);
    EXPECT_FALSE(unit->IsCollectable());
    EXPECT_NEAR(unit->transform().position().x, 0.5f, 0.06f);
    EXPECT_NEAR(unit->transform().position().y, 0.5f, 0.06f);
    // The player walks off inside the circle; the unit still lands on the circle's centre.
    scene->Find("Player")->transform().SetPosition(engine::Vec3{-0.5f, 0, 0});
    Step(0.5);
    EXPECT_NEAR(unit->transform().position().x, 0, 1e-3);
    EXPECT_NEAR(unit->transform().position().y, 0, 1e-3);
}

TEST_F(PayIn, TheLastUnitUnlocksAtOnceAndStillLandsOnTheLabel) {
    wallet->CollectResources(green, 15);
    MoveTo("Player", {0.2f, 0, 0});
    double entered = Now();
    while (circle->gameObject().activeSelf() && Now() < entered + 2) Step(kFrame);
    // Ten units, the last 0.9 s after the first, and the unlock in that same frame.
    EXPECT_NEAR(Now(), entered + 0.9, 1e-6);
    EXPECT_EQ(circle->currentPaid(), 10);
    EXPECT_FALSE(scene->Find("Door")->activeSelf()) << "the unlock events ran";
    EXPECT_FALSE(scene->Find("Circle")->GetComponent<engine::CircleCollider>()->enabled());
    EXPECT_EQ(wallet->PeekResourceAmount(green), 5);
    Step(0.6);
    EXPECT_EQ(label->text, "10/10");
    EXPECT_EQ(Paid(), 10);
    EXPECT_EQ(ResourcesInPlay(), 0);
}

TEST_F(PayIn, ASecondContactTakesOverTheFirstsPaymentAndLeavingEndsIt) {
    wallet->CollectResources(green, 10);
    MoveTo("Player", {0.2f, 0, 0});
    Step(0.15);
    EXPECT_EQ(circle->currentPaid(), 2);
    // A second collider of the player's comes in: its payment starts with a unit at once, and
    // the first one's next unit (due 0.2 s after entering) never comes.
    scene->Find("Player/Feet")->GetComponent<engine::CircleCollider>()->SetEnabled(true);
    Step(kFrame);
    EXPECT_EQ(circle->currentPaid(), 3);
    Step(0.06);
    EXPECT_EQ(circle->currentPaid(), 3);
    Step(0.04);
    EXPECT_EQ(circle->currentPaid(), 4);
    // With one collider out the player still stands inside; with both out payment ends.
    scene->Find("Player/Feet")->GetComponent<engine::CircleCollider>()->SetEnabled(false);
    Step(0.1);
    EXPECT_EQ(circle->currentPaid(), 5);
    MoveTo("Player", {-6, 0, 0});
    EXPECT_FALSE(circle->isPaying());
    Step(1.0);
    EXPECT_EQ(circle->currentPaid(), 5) << "nothing is taken once the player has left";
    EXPECT_EQ(wallet->PeekResourceAmount(green), 5);
}

TEST_F(PayIn, OnlyThePlayersLayerPays) {
    wallet->CollectResources(green, 10);
    MoveTo("Crate", {0, 0.2f, 0});
    Step(0.5);
    EXPECT_EQ(circle->currentPaid(), 0);
    EXPECT_FALSE(circle->isPaying());
}

struct FreePrice {
    const char* name;
    const char* price;
};

class FreeCircle : public EconomyWorld, public ::testing::WithParamInterface<FreePrice> {};

TEST_P(FreeCircle, UnlocksAsThePlayerStepsIn) {
    auto objects = nlohmann::json::parse(kCircleScene);
    objects[2]["components"][1]["_activatorCost"] = nlohmann::json::parse(GetParam().price);
    Load(objects.dump());
    engine::GameObject* player = scene->Find("Player");
    player->transform().SetPosition(engine::Vec3{0, 0, 0});
    Step(kFrame);
    EXPECT_FALSE(scene->Find("Circle")->activeSelf());
    EXPECT_FALSE(scene->Find("Door")->activeSelf());
    EXPECT_TRUE(heard.empty());
}

// A price of nothing counts as paid, also in a kind the wallet never held.
INSTANTIATE_TEST_SUITE_P(
    PayIn, FreeCircle,
    ::testing::Values(FreePrice{"NoKind", R"({"amount": 10})"},
                      FreePrice{"NothingOfAKind",
                                R"({"resource": "Data/Resources/Green", "amount": 0})"}),
    test::RowName{});

}  // namespace
}  // namespace economy_test
