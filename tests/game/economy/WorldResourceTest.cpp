// Resources lying in the world: how they appear, what the pick-up query sees, the fly-in
// that follows its target, and their return to the pool.
#include <cmath>

#include "EconomyWorld.h"
#include "Station/Resource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace economy_test {
namespace {

using WorldResource = EconomyWorld;

// What a pick-up search around `centre` finds on the resources' layer.
int FoundAround(engine::Runtime& runtime, engine::Vec2 centre, float radius) {
    auto* world = engine::PhysicsWorld::Of(runtime);
    int found = 0;
    for (engine::Collider* c : world->OverlapCircle(centre, radius, world->GetMask({"Resource"})))
        found += c->gameObject().GetComponent<Resource>() ? 1 : 0;
    return found;
}

TEST_F(WorldResource, AppearsAtItsPlaceWithItsKindsPictureAndCanBePickedUp) {
    Load();
    Resource* r = wallet->SpawnResource({2, 3, 1}, red, false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->resourceData(), red);
    EXPECT_EQ(r->resourceIcon->sprite, red->resourceSprite);
    EXPECT_EQ(r->transform().position(), (engine::Vec3{2, 3, 0}));
    EXPECT_EQ(r->transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(r->gameObject().parent(), scene->Find("Economy/Resources"));
    EXPECT_TRUE(r->IsCollectable());
    Step(kFrame);
    EXPECT_EQ(FoundAround(runtime, {2, 3}, 0.5f), 1);
    // Nothing but the pick-up query sees it: its layer touches no other.
    auto* world = engine::PhysicsWorld::Of(runtime);
    EXPECT_EQ(world->layers().CollisionMask(world->NameToLayer("Resource")), 0u);
}

TEST_F(WorldResource, ADropHopsToANearbyPointAndIsCollectableAtOnce) {
    Load();
    for (int i = 0; i < 8; ++i) {
        Resource* r = wallet->SpawnResource({0, 0, 0}, coin, true);
        EXPECT_TRUE(r->IsCollectable());
    }
    Step(0.3);
    for (Resource* r : scene->Find("Economy/Resources")->GetComponentsInChildren<Resource>()) {
        engine::Vec3 p = r->transform().position();
        EXPECT_LE(std::abs(p.x), 0.5f + 1e-4f);
        EXPECT_LE(std::abs(p.y), 0.5f + 1e-4f);
        EXPECT_FLOAT_EQ(p.z, 0);
        EXPECT_NEAR(r->transform().localScale().x, 1, 1e-4);
    }
}

TEST_F(WorldResource, TheFlyInFollowsAMovingTargetThenGoesBackToThePool) {
    Load(R"([{"name": "Player", "transform": {"position": [4, 0, 0]}}])");
    engine::Transform& player = scene->Find("Player")->transform();
    Resource* r = wallet->SpawnResource({0, 0, 0}, green, false);
    ResourceData* arrived = nullptr;
    int recycled = 0;
    r->OnResourceRecycled.Add([&](Resource&) { ++recycled; });
    r->AnimateToTarget(player, [&](ResourceData* kind) { arrived = kind; });
    EXPECT_FALSE(r->IsCollectable());
    Step(kFrame);
    EXPECT_EQ(FoundAround(runtime, {0, 0}, 0.5f), 0) << "a flying resource is not found again";

    // The swell: the resource stays where it was.
    Step(0.18);
    EXPECT_NEAR(r->transform().position().x, 0, 1e-4);
    EXPECT_NEAR(r->transform().localScale().x, 1.1f, 1e-3);
    // Halfway through the flight the target moves; the resource ends where it is now.
    Step(0.1);
    player.SetPosition(engine::Vec3{-2, 6, 0});
    EXPECT_EQ(arrived, nullptr);
    Step(0.2 + kFrame);
    EXPECT_EQ(arrived, green);
    EXPECT_EQ(recycled, 1);
    EXPECT_FALSE(r->gameObject().activeSelf());
    EXPECT_EQ(ResourcesInPlay(), 0);
    EXPECT_FALSE(r->OnResourceRecycled.HasSubscribers());
    // Picked up resources are counted by whoever sent them flying, not by the flight.
    EXPECT_TRUE(heard.empty());
}

TEST_F(WorldResource, PickedUpDuringItsHopItFliesFromWhereTheHopBroughtIt) {
    Load(R"([{"name": "Player", "transform": {"position": [0, 5, 0]}}])");
    Resource* r = wallet->SpawnResource({0, 0, 0}, coin, true);
    Step(0.1);
    engine::Vec3 midHop = r->transform().position();
    EXPECT_GT(midHop.y, 0.05f) << "the hop rises";
    r->AnimateToTarget(scene->Find("Player")->transform(), nullptr);
    Step(0.2);
    EXPECT_NEAR(r->transform().position().x, midHop.x, 1e-4);
    EXPECT_NEAR(r->transform().position().y, midHop.y, 1e-4);
    Step(0.1);
    EXPECT_GT(r->transform().position().y, midHop.y);
}

TEST_F(WorldResource, AReusedCloneComesBackCleanForItsNewKind) {
    Load(R"([{"name": "Player", "transform": {"position": [1, 0, 0]}}])");
    Resource* first = wallet->SpawnResource({0, 0, 0}, coin, true);
    first->AnimateToTarget(scene->Find("Player")->transform(), nullptr);
    Step(0.6);
    ASSERT_EQ(ResourcesInPlay(), 0);
    Resource* again = wallet->SpawnResource({3, 3, 0}, red, false);
    EXPECT_EQ(again, first) << "the pool hands its one clone out again";
    EXPECT_EQ(again->resourceData(), red);
    EXPECT_EQ(again->transform().position(), (engine::Vec3{3, 3, 0}));
    EXPECT_EQ(again->transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(again->IsCollectable());
    EXPECT_EQ(again->OnResourceRecycled.Count(), 1u) << "only this spawn's wallet handler";
}

TEST_F(WorldResource, TheSummaryCountsWhatLiesWaitingToBePickedUp) {
    Load(R"([{"name": "Player", "transform": {"position": [1, 0, 0]}}])");
    engine::Transform& player = scene->Find("Player")->transform();
    auto lying = [&] { return summary.data()["resources_lying"].get<int>(); };
    EXPECT_EQ(lying(), 0);
    Resource* a = wallet->SpawnResource({0, 0, 0}, coin, true);
    wallet->SpawnResource({2, 0, 0}, red, false);
    Resource* c = wallet->SpawnResource({3, 0, 0}, green, false);
    EXPECT_EQ(lying(), 3);
    // One picked up leaves at once; one sent to the bar is never collectable again.
    a->AnimateToTarget(player, nullptr);
    c->SetCollectable(false);
    c->SetCollectable(false);
    EXPECT_EQ(lying(), 1);
    Step(0.6);
    ASSERT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(lying(), 1);
    // The clone handed out again counts once, with no handler left from its first spawn.
    Resource* again = wallet->SpawnResource({0, 0, 0}, coin, true);
    EXPECT_EQ(again, a);
    EXPECT_EQ(lying(), 2);
    wallet->RecycleResource(*again);
    EXPECT_EQ(lying(), 1);
}

}  // namespace
}  // namespace economy_test
