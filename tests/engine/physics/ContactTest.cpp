#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "support/RowName.h"

using engine::GameObject;
using engine::Rigidbody;
using engine::Vec2;
using test::Calls;
using test::ContactProbe;
using test::PhysicsTest;

namespace {

using test::PrintTo;

using BodyType = Rigidbody::BodyType;

TEST_F(PhysicsTest, TriggerBeginsOnEntryAndEndsOnExitOnBothSides) {
    GameObject& zone = Make("zone", {0, 0});
    Box(zone, {1, 1}, true);
    auto& zoneProbe = Probe(zone);
    GameObject& mover = Make("mover", {-3, 0});
    Body(mover).SetVelocity({5, 0});  // 0.1 a step
    Circle(mover, 0.5f);
    auto& moverProbe = Probe(mover);

    Steps(60);
    EXPECT_EQ(moverProbe.calls, (Calls{"TriggerBegin:zone", "TriggerEnd:zone"}));
    EXPECT_EQ(zoneProbe.calls, (Calls{"TriggerBegin:mover", "TriggerEnd:mover"}));
    // Delivered after the step, with the step's positions already written back: the circle
    // touches the box from x = -1 on, and passes out of it after x = 1.
    ASSERT_EQ(moverProbe.where.size(), 2u);
    EXPECT_GT(moverProbe.where[0].x, -1.0f);
    EXPECT_LE(moverProbe.where[0].x, -0.79f);
    EXPECT_GT(moverProbe.where[1].x, 1.0f);
    EXPECT_LE(moverProbe.where[1].x, 1.21f);
}

TEST_F(PhysicsTest, CollisionBeginsOnImpactAndEndsWhenTheBodyIsMovedAwayByCode) {
    GameObject& wall = Make("wall", {0, 0}, "Wall");
    Box(wall, {1, 4});
    auto& wallProbe = Probe(wall);
    GameObject& mover = Make("mover", {-3, 0});
    auto& rb = Body(mover);
    Circle(mover, 0.5f);
    auto& moverProbe = Probe(mover);

    for (int i = 0; i < 40; ++i) {
        rb.SetVelocity({5, 0});
        Steps(1);
    }
    EXPECT_EQ(moverProbe.calls, (Calls{"CollisionBegin:wall"}));
    EXPECT_EQ(wallProbe.calls, (Calls{"CollisionBegin:mover"}));
    EXPECT_NEAR(mover.transform().position().x, -1.0f, 0.05f) << "held by the wall";

    rb.SetVelocity({0, 0});
    mover.transform().SetPosition(Vec2{-3, 0});
    Steps(2);
    EXPECT_EQ(moverProbe.calls, (Calls{"CollisionBegin:wall", "CollisionEnd:wall"}));
    EXPECT_EQ(wallProbe.calls, (Calls{"CollisionBegin:mover", "CollisionEnd:mover"}));
    EXPECT_FLOAT_EQ(rb.position().x, -3.0f);
}

TEST_F(PhysicsTest, AChildCollidersContactsReachItsBodysObjectToo) {
    GameObject& target = Make("target", {2, 0});
    Box(target, {1, 1});
    auto& targetProbe = Probe(target);
    GameObject& enemy = Make("enemy", {0, 0});
    Body(enemy);
    auto& enemyProbe = Probe(enemy);
    GameObject& area = Make("area", {1, 0}, "Default", &enemy);
    Circle(area, 0.6f, true);
    auto& areaProbe = Probe(area);

    Steps(2);
    EXPECT_EQ(areaProbe.calls, (Calls{"TriggerBegin:target"}));
    EXPECT_EQ(enemyProbe.calls, (Calls{"TriggerBegin:target"}));
    EXPECT_EQ(targetProbe.calls, (Calls{"TriggerBegin:area"}))
        << "the other is the child's collider";
    EXPECT_EQ(areaProbe.calls.size(), 1u);
}

// A body resting inside a trigger zone, then one side leaves by the row's action.
struct EndCase {
    const char* name;
    bool onVisitor;  // act on the visitor, else on the zone
    void (*act)(GameObject& object);
    bool atOnce;  // the end comes at once, else at the end of the frame
};

struct ContactEnds : PhysicsTest, ::testing::WithParamInterface<EndCase> {};

TEST_P(ContactEnds, EndIsDeliveredOnceWhenOneSideLeaves) {
    const EndCase& row = GetParam();
    GameObject& zone = Make("zone", {0, 0});
    Box(zone, {4, 4}, true);
    auto& zoneProbe = Probe(zone);
    GameObject& visitor = Make("visitor", {0, 0});
    Body(visitor);
    Circle(visitor, 0.5f);
    auto& visitorProbe = Probe(visitor);
    Steps(2);
    ASSERT_EQ(zoneProbe.calls, (Calls{"TriggerBegin:visitor"}));

    GameObject& acted = row.onVisitor ? visitor : zone;
    ContactProbe& stays = row.onVisitor ? zoneProbe : visitorProbe;
    const std::string gone = acted.name();
    row.act(acted);
    EXPECT_EQ(stays.Count("TriggerEnd"), row.atOnce ? 1 : 0);
    Steps(3);
    EXPECT_EQ(stays.calls, (Calls{"TriggerBegin:" + gone, "TriggerEnd:" + gone}));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ContactEnds,
    ::testing::Values(
        EndCase{"VisitorColliderDisabled", true,
                [](GameObject& o) { o.GetComponent<engine::Collider>()->SetEnabled(false); }, true},
        EndCase{"VisitorDeactivated", true, [](GameObject& o) { o.SetActive(false); }, true},
        EndCase{"VisitorDestroyed", true, [](GameObject& o) { o.Destroy(); }, false},
        // Without its body the collider is static, and static pairs never touch.
        EndCase{"VisitorBodyDisabled", true,
                [](GameObject& o) { o.GetComponent<Rigidbody>()->SetEnabled(false); }, true},
        EndCase{"ZoneColliderDisabled", false,
                [](GameObject& o) { o.GetComponent<engine::Collider>()->SetEnabled(false); }, true},
        EndCase{"ZoneDestroyed", false, [](GameObject& o) { o.Destroy(); }, false}),
    ::test::RowName{});

TEST_F(PhysicsTest, ReenabledColliderBeginsAgainAtTheNextStep) {
    GameObject& zone = Make("zone", {0, 0});
    Box(zone, {4, 4}, true);
    auto& zoneProbe = Probe(zone);
    GameObject& visitor = Make("visitor", {0, 0});
    Body(visitor);
    auto& c = Circle(visitor, 0.5f);
    Steps(2);
    c.SetEnabled(false);
    c.SetEnabled(true);
    EXPECT_EQ(zoneProbe.calls, (Calls{"TriggerBegin:visitor", "TriggerEnd:visitor"}));
    Steps(1);
    EXPECT_EQ(zoneProbe.calls,
              (Calls{"TriggerBegin:visitor", "TriggerEnd:visitor", "TriggerBegin:visitor"}));
}

TEST_F(PhysicsTest, HooksMayChangeTheWorldWhileContactsAreDelivered) {
    GameObject& zone = Make("zone", {0, 0});
    Box(zone, {4, 4}, true);
    auto& zoneProbe = Probe(zone);
    GameObject& a = Make("a", {0, 0});
    Body(a);
    Circle(a, 0.5f);
    GameObject& b = Make("b", {1, 0});
    Body(b);
    Circle(b, 0.5f);
    engine::Collider* spawned = nullptr;
    // The first arrival switches the other visitor off and makes a new body inside the zone:
    // Box2D forbids both inside its step, so this only works if delivery waits for the end.
    zoneProbe.onCall = [&](const std::string& hook, engine::Collider& other) {
        if (hook != "TriggerBegin" || spawned)
            return;
        GameObject& other2 = &other.gameObject() == &a ? b : a;
        other2.SetActive(false);
        GameObject& fresh = Make("fresh", {-1, 0});
        Body(fresh);
        spawned = &Circle(fresh, 0.3f);
    };
    Steps(1);
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(spawned->IsInWorld());
    Steps(2);
    // Both visitors began in the same step. The first one delivered switched the other off:
    // the other's begin, already queued, still arrives, and its end follows; then the fresh
    // body begins at the next step.
    ASSERT_FALSE(zoneProbe.calls.empty());
    std::string first = zoneProbe.calls[0].substr(zoneProbe.calls[0].find(':') + 1);
    std::string second = first == "a" ? "b" : "a";
    EXPECT_EQ(zoneProbe.calls, (Calls{"TriggerBegin:" + first, "TriggerBegin:" + second,
                                      "TriggerEnd:" + second, "TriggerBegin:fresh"}));
}

TEST_F(PhysicsTest, UnloadingASceneEndsItsContactsForTheScenesThatStay) {
    GameObject& zone = Make("zone", {0, 0});
    Box(zone, {4, 4}, true);
    auto& zoneProbe = Probe(zone);
    engine::Scene& level = runtime.CreateScene("Level");
    GameObject& visitor = level.CreateObject("visitor");
    Body(visitor);
    Circle(visitor, 0.5f);
    auto& visitorProbe = Probe(visitor);
    Steps(2);
    ASSERT_EQ(visitorProbe.calls, (Calls{"TriggerBegin:zone"}));
    journal.clear();
    runtime.UnloadScene(level);
    EXPECT_EQ(journal, (Calls{"zone.TriggerEnd:visitor"})) << "nothing reaches the unloaded side";
    EXPECT_EQ(zoneProbe.calls, (Calls{"TriggerBegin:visitor", "TriggerEnd:visitor"}));
    EXPECT_EQ(world.bodyCount(), 1);
}

TEST_F(PhysicsTest, ABodyFreedWithoutItsHooksLeavesNoContactBehind) {
    // Objects kept outside the scene's roots, so the test can free them the way an owner
    // that skips the runtime's teardown would: no OnDisable, no OnDestroy. No frame runs over
    // them once freed; the world's own step still delivers what is queued.
    auto loose = [&](const std::string& name, Vec2 at) {
        auto o = std::make_unique<GameObject>(name, scene);
        o->transform().SetPosition(at);
        o->SetActive(false);
        o->SetActive(true);
        return o;
    };
    auto zone = loose("zone", {0, 0});
    Circle(*zone, 1, true);
    auto& zoneProbe = Probe(*zone);
    auto visitor = loose("visitor", {0, 0});
    Body(*visitor);  // the body goes first, then the collider it held
    Circle(*visitor, 0.5f);
    Steps(2);
    ASSERT_EQ(zoneProbe.calls, (Calls{"TriggerBegin:visitor"}));

    // Box2D ends the touching contact as the body goes; the collider it named is freed next.
    visitor.reset();
    world.OnPhysicsStep(runtime, 0.02f);
    EXPECT_EQ(zoneProbe.calls, (Calls{"TriggerBegin:visitor"})) << "a freed side tells nobody";
    EXPECT_EQ(world.bodyCount(), 1);
}

struct SleepCase {
    const char* name;
    bool allowSleep;
    bool begins;
};

struct StandingStill : PhysicsTest, ::testing::WithParamInterface<SleepCase> {};

TEST_P(StandingStill, ATriggerSwitchedOnUnderABodyBeginsOnlyIfTheBodyIsAwake) {
    const SleepCase& row = GetParam();
    GameObject& player = Make("player", {0, 0}, "Player");
    auto& rb = Body(player);
    rb.SetAllowSleep(row.allowSleep);
    Circle(player, 0.5f);
    auto& probe = Probe(player);
    GameObject& pad = Make("pad", {0, 0.2f});
    pad.SetActive(false);
    Circle(pad, 1, true);
    Steps(50);  // a second at rest: Box2D sends a body to sleep after half a second
    ASSERT_EQ(rb.IsAwake(), !row.allowSleep);

    pad.SetActive(true);
    Steps(2);
    EXPECT_EQ(probe.calls, row.begins ? Calls{"TriggerBegin:pad"} : Calls{});
    if (!row.begins) {
        rb.WakeUp();
        Steps(1);
        EXPECT_EQ(probe.calls, (Calls{"TriggerBegin:pad"})) << "the contact waited for it";
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, StandingStill,
                         ::testing::Values(SleepCase{"KeptAwake", false, true},
                                           SleepCase{"AllowedToSleep", true, false}),
                         ::test::RowName{});

struct PairCase {
    const char* name;
    BodyType a, b;
    bool aTrigger, bTrigger;
    bool touches;
};

struct BodyPairs : PhysicsTest, ::testing::WithParamInterface<PairCase> {};

TEST_P(BodyPairs, ContactsNeedADynamicBodyOnOneSide) {
    const PairCase& row = GetParam();
    GameObject& a = Make("a", {0, 0});
    Body(a, row.a);
    Circle(a, 0.5f, row.aTrigger);
    GameObject& b = Make("b", {0.5f, 0});
    Body(b, row.b);
    Circle(b, 0.5f, row.bTrigger);
    auto& probe = Probe(a);
    Steps(2);
    EXPECT_EQ(probe.calls.size(), row.touches ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, BodyPairs,
    ::testing::Values(
        PairCase{"DynamicStatic", BodyType::Dynamic, BodyType::Static, false, true, true},
        PairCase{"DynamicKinematic", BodyType::Dynamic, BodyType::Kinematic, true, false, true},
        PairCase{"DynamicDynamicTriggers", BodyType::Dynamic, BodyType::Dynamic, true, true, true},
        PairCase{"KinematicStatic", BodyType::Kinematic, BodyType::Static, true, false, false},
        PairCase{"KinematicKinematic", BodyType::Kinematic, BodyType::Kinematic, false, true,
                 false},
        PairCase{"StaticStatic", BodyType::Static, BodyType::Static, true, true, false}),
    ::test::RowName{});

}  // namespace
