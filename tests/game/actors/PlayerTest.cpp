// The player character: the joystick's two signals, the art's facing, the resource search, the
// static and the dead player, and what it leaves on the bus when it goes.
#include <gtest/gtest.h>

#include <string>

#include "ActorWorld.h"
#include "Station/Resource.h"
#include "VornFramework/Data/ResourceData.h"
#include "VornFramework/Managers/Gameplay/Player.h"
#include "VornFramework/Signals/HandleInteractSignal.h"
#include "VornFramework/Signals/HandleMoveSignal.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Rigidbody.h"
#include "support/RowName.h"

namespace actors_test {
namespace {

using VornFramework::Data::ResourceData;
using VornFramework::Managers::Gameplay::Player;
using VornFramework::Managers::Gameplay::PlayerStateType;
using VornFramework::Signals::HandleInteractSignal;
using VornFramework::Signals::HandleMoveSignal;

// Gives the text of one object without the list brackets, which LoadPlayer adds. No
// entityStatistics are written, so the player's health is 0, and the dying test makes use of that.
// It stands at (0, 1) without gravity, so it moves by its set velocity alone.
std::string PlayerObject(const char* entityType = "AnimatedMove") {
    return std::string(
               R"({"name": "Player", "layer": "Player", "transform": {"position": [0, 1, 0]},
      "components": [
        {"type": "Rigidbody", "gravityScale": 0, "fixedRotation": true, "allowSleep": false},
        {"type": "CircleCollider", "radius": 0.3},
        {"type": "Player", "entityType": ")") +
           entityType + R"(", "EntityAnimator": "Player/Art",
         "rigidbody2D": "Player", "collider2D": "Player", "resourceLayerMask": ["Resource"]}],
      "children": [{"name": "Art", "template": "Templates/Actors/Player"}]})";
}

class PlayerWorld : public ActorWorld {
protected:
    // The pointers below are null until this has run, so a test calls it before anything else that
    // uses them. The last step plays the player's first frame; the tests read its state after
    // that.
    void LoadPlayer(const char* entityType = "AnimatedMove") {
        Load("[" + PlayerObject(entityType) + "]", R"({"player": "Player"})");
        player = Get<Player>("Player");
        art = &scene->Find("Player/Art")->transform();
        body = Get<engine::Rigidbody>("Player");
        coin = assets.Get<ResourceData>("Data/Resources/Coin");
        wallet = Get<VornFramework::Managers::Gameplay::ResourcesManager>("Services/Wallet");
        Step(kFrame);
    }
    // Needs a current state to exist, so it is for use after LoadPlayer.
    PlayerStateType State() const { return player->stateManager()->CurrentState()->GetStateType(); }
    engine::Vec3 Position() const { return scene->Find("Player")->transform().position(); }
    void Press() { bus->Fire(HandleInteractSignal(true)); }
    void Steer(engine::Vec2 d) { bus->Fire(HandleMoveSignal(d)); }
    // What the joystick sends when the finger lifts: the zero direction, then the end.
    void Release() {
        Steer({0, 0});
        bus->Fire(HandleInteractSignal(false));
    }

    Player* player = nullptr;
    engine::Transform* art = nullptr;
    engine::Rigidbody* body = nullptr;
    ResourceData* coin = nullptr;
    VornFramework::Managers::Gameplay::ResourcesManager* wallet = nullptr;
};

TEST_F(PlayerWorld, StartsIdleOnItsFirstFrameAndMovesWhileTheJoystickIsHeld) {
    LoadPlayer();
    EXPECT_EQ(State(), PlayerStateType::Idle);
    Press();
    EXPECT_EQ(State(), PlayerStateType::Move);
    Steer({-0.2f, 0.9f});
    // The speed is 6 and the direction is not normalised: -0.2 * 6 = -1.2 and 0.9 * 6 = 5.4. A
    // joystick pushed half way therefore walks at half the speed.
    EXPECT_NEAR(body->velocity().x, -1.2, 1e-4);
    EXPECT_NEAR(body->velocity().y, 5.4, 1e-4);
    EXPECT_EQ(art->localScale().x, -1) << "facing left";
    // With no further signal a second at that velocity leads from (0, 1) to (-1.2, 6.4).
    Step(1.0);
    EXPECT_NEAR(Position().x, -1.2, 0.05) << "the body keeps its velocity between signals";
    EXPECT_NEAR(Position().y, 6.4, 0.05);
    Release();
    EXPECT_EQ(State(), PlayerStateType::Idle);
    EXPECT_EQ(body->velocity().x, 0) << "the zero direction stops it before it turns idle";
    EXPECT_EQ(body->velocity().y, 0);
    engine::Vec3 stop = Position();
    Step(0.2);
    EXPECT_NEAR(Position().y, stop.y, 1e-4);
}

struct FacingRow {
    const char* name;
    float x;
    float scaleX;
};

class PlayerFacing : public PlayerWorld, public ::testing::WithParamInterface<FacingRow> {};

TEST_P(PlayerFacing, FacesLeftOnlyForADirectionStrictlyToTheLeft) {
    LoadPlayer();
    Press();
    Steer({-1, 0});  // start facing left so every row must set its own facing
    // The upward half keeps the Straight row from being a zero direction, so it tests a real walk
    // with no sideways part. The Left row, at -0.01, shows that there is no dead zone around the
    // middle.
    Steer({GetParam().x, 0.5f});
    EXPECT_EQ(art->localScale().x, GetParam().scaleX);
}

INSTANTIATE_TEST_SUITE_P(Rows, PlayerFacing,
                         ::testing::Values(FacingRow{"Left", -0.01f, -1},
                                           FacingRow{"Straight", 0, 1},
                                           FacingRow{"Right", 0.3f, 1}),
                         test::RowName{});

// The frame between press and release lets the Move state run once without a direction. The start
// at (0, 1) must come out unchanged, and since the release still sends a zero direction, the art's
// facing is set by that.
TEST_F(PlayerWorld, ATapWithoutMovementLeavesThePlayerWhereItStood) {
    LoadPlayer();
    Press();
    Step(kFrame);
    Release();
    Step(0.2);
    EXPECT_EQ(State(), PlayerStateType::Idle);
    EXPECT_NEAR(Position().x, 0, 1e-4);
    EXPECT_NEAR(Position().y, 1, 1e-4);
    EXPECT_EQ(art->localScale().x, 1) << "a zero direction faces right";
}

// No frame is stepped between a signal and the check, so the track has to change within the
// handling of the signal itself.
TEST_F(PlayerWorld, TheArtWalksWhileMovingAndStandsWhenIdle) {
    LoadPlayer();
    auto& tracks = Get<engine::anim::SkeletonAnimation>("Player/Art")->state();
    EXPECT_EQ(tracks.GetCurrent(0)->animationName(), "Idle");
    Press();
    EXPECT_EQ(tracks.GetCurrent(0)->animationName(), "Walk");
    Release();
    EXPECT_EQ(tracks.GetCurrent(0)->animationName(), "Idle");
}

TEST_F(PlayerWorld, AStaticPlayerIgnoresTheJoystickButStillGathers) {
    LoadPlayer("Static");
    Press();
    Steer({1, 0});
    EXPECT_EQ(State(), PlayerStateType::Idle);
    Step(0.2);
    EXPECT_NEAR(Position().x, 0, 1e-4);
    // The coin lies 3 units to the player's right, within gathering reach. One second is ample for
    // its flight of half a second. The amount is optional, so a wallet that holds no such resource
    // yet counts as 0.
    wallet->SpawnResource({3, 1, 0}, coin, false);
    Step(1.0);
    EXPECT_EQ(wallet->PeekResourceAmount(coin).value_or(0), 1);
}

TEST_F(PlayerWorld, ADeadPlayerStaysInTheStateItWasIn) {
    LoadPlayer();
    Press();
    // Sets the flag without changing the state. From here on the joystick must be ignored, so the
    // release does not lead to Idle and Move stays.
    player->SetIsDead(true);  // the wall fell
    Release();
    EXPECT_EQ(State(), PlayerStateType::Move);
    Press();
    EXPECT_EQ(State(), PlayerStateType::Move);
}

TEST_F(PlayerWorld, DyingMarksThePlayerDead) {
    LoadPlayer();
    // The loaded text gives no health, so this is 0 - 0 = 0, and a result of zero already counts
    // as down. The death then has to show in three places: the state, the player's own flag and
    // the player manager.
    player->Damage(0);  // health 0: down
    EXPECT_EQ(State(), PlayerStateType::Death);
    EXPECT_TRUE(player->IsDead());
    EXPECT_TRUE(
        Get<VornFramework::Managers::Gameplay::PlayerManager>("Services/PlayerManager")->IsDead());
    EXPECT_EQ(Logged("DEAD"), 1u);
    Press();
    EXPECT_EQ(State(), PlayerStateType::Death);
}

TEST_F(PlayerWorld, GathersEveryResourceWithinItsRadiusOnceEach) {
    LoadPlayer();
    // The edge: a resource of radius 0.25 whose centre lies 8.2 away still overlaps the circle.
    wallet->SpawnResource({8.2f, 1, 0}, coin, false);
    // This one is 7.5 away, since the player stands at height 1. The reach works out as 8: 8.2 -
    // 0.25 = 7.95 touches the circle, 8.4 - 0.25 = 8.15 does not.
    wallet->SpawnResource({0, -6.5f, 0}, coin, false);
    wallet->SpawnResource({8.4f, 1, 0}, coin, false);  // beyond by 0.15
    Step(kFrame * 2);
    // Each flight takes half a second; a resource that set off is not sent again meanwhile.
    Step(0.3);
    EXPECT_EQ(wallet->PeekResourceAmount(coin).value_or(0), 0);
    // About 0.7 s have now passed since the coins set off, so both flights of half a second have
    // landed. The extra second below would reveal a coin that was sent or counted again.
    Step(0.4);
    EXPECT_EQ(wallet->PeekResourceAmount(coin).value_or(0), 2);
    Step(1.0);
    EXPECT_EQ(wallet->PeekResourceAmount(coin).value_or(0), 2) << "counted once each";
}

TEST_F(PlayerWorld, APlayerThatGoesWhileMovingLeavesNothingOnTheBus) {
    // Counted before the player exists, because other objects may listen to the same signals. The
    // checks below then speak of the player's own subscriptions, whatever the starting numbers
    // are.
    size_t interact = bus->SubscriberCount<HandleInteractSignal>();
    size_t move = bus->SubscriberCount<HandleMoveSignal>();
    LoadPlayer();
    Press();
    EXPECT_EQ(bus->SubscriberCount<HandleInteractSignal>(), interact + 1);
    EXPECT_EQ(bus->SubscriberCount<HandleMoveSignal>(), move + 1);
    // Destroyed while still in the Move state, with no release to end it first, so the
    // subscriptions of that state have to be dropped by the teardown.
    scene->Find("Player")->Destroy();
    Step(kFrame);
    EXPECT_EQ(bus->SubscriberCount<HandleInteractSignal>(), interact);
    EXPECT_EQ(bus->SubscriberCount<HandleMoveSignal>(), move);
    Press();  // reaches nobody
    Release();
}

}  // namespace
}  // namespace actors_test
