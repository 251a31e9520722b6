#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "support/RowName.h"

using engine::GameObject;
using engine::Rigidbody;
using engine::Vec2;
using engine::Vec3;
using test::Calls;
using test::PhysicsTest;

namespace {

using test::PrintTo;

using BodyType = Rigidbody::BodyType;

struct VelocityCase {
    const char* name;
    BodyType type;
    float travelled;  // after 10 steps at 3 units a second
};

struct VelocityWrites : PhysicsTest, ::testing::WithParamInterface<VelocityCase> {};

TEST_P(VelocityWrites, MoveEveryBodyButAStaticOne) {
    const VelocityCase& row = GetParam();
    GameObject& o = Make("o", {1, 1});
    auto& rb = Body(o, row.type);
    Circle(o, 0.5f);
    rb.SetVelocity({3, 0});
    Steps(10);
    EXPECT_NEAR(o.transform().position().x, 1 + row.travelled, 1e-4f);
    EXPECT_FLOAT_EQ(o.transform().position().y, 1);
    EXPECT_NEAR(rb.velocity().x, row.travelled > 0 ? 3 : 0, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Physics, VelocityWrites,
                         ::testing::Values(VelocityCase{"Dynamic", BodyType::Dynamic, 0.6f},
                                           VelocityCase{"Kinematic", BodyType::Kinematic, 0.6f},
                                           VelocityCase{"Static", BodyType::Static, 0.0f}),
                         ::test::RowName{});

TEST_F(PhysicsTest, StepsAreWrittenBackThroughTheParentAndKeepDepth) {
    GameObject& parent = Make("parent", {10, 0});
    parent.transform().SetRotation(90);
    GameObject& child = Make("child", {10, 0}, "Default", &parent);
    child.transform().SetLocalPosition({0, 0, 5});
    auto& rb = Body(child);
    Circle(child, 0.5f);
    rb.SetVelocity({1, 0});
    rb.SetAngularVelocity(90);
    rb.SetAngularDrag(0);
    Steps(10);
    Vec3 placed = child.transform().position();
    EXPECT_NEAR(placed.x, 10.2f, 1e-4f);
    EXPECT_NEAR(placed.y, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(child.transform().localPosition().z, 5) << "depth stays the object's";
    EXPECT_NEAR(child.transform().localPosition().y, -0.2f, 1e-4f) << "parent turned 90";
    EXPECT_NEAR(child.transform().rotation(), 108.0f, 1e-3f);
    EXPECT_NEAR(child.transform().localRotation(), 18.0f, 1e-3f);
    EXPECT_NEAR(rb.position().x, placed.x, 1e-6f);
}

TEST_F(PhysicsTest, MovingTransformsByCodeMovesBodies) {
    GameObject& holder = Make("holder", {0, 0});
    GameObject& o = Make("o", {0, 0}, "Default", &holder);
    auto& rb = Body(o, BodyType::Kinematic);
    Circle(o, 0.5f);
    o.transform().SetPosition(Vec2{5, 5});
    o.transform().SetRotation(30);
    Steps(1);
    EXPECT_FLOAT_EQ(rb.position().x, 5);
    EXPECT_FLOAT_EQ(rb.position().y, 5);
    EXPECT_NEAR(rb.rotation(), 30, 1e-4f);

    holder.transform().SetPosition(Vec2{-5, 0});  // the parent moves: the body goes along
    Steps(1);
    EXPECT_FLOAT_EQ(rb.position().x, 0);
    EXPECT_EQ(world.OverlapCircle({0, 5}, 0.1f, world.layers().AllLayers()).size(), 1u);

    rb.SetPosition({7, 7});  // and the body's own setters move the transform at once
    rb.SetRotation(45);
    EXPECT_FLOAT_EQ(o.transform().position().x, 7);
    EXPECT_NEAR(o.transform().rotation(), 45, 1e-4f);
    Steps(1);
    EXPECT_FLOAT_EQ(o.transform().position().y, 7);
}

TEST_F(PhysicsTest, NothingStepsWhileTimeStands) {
    GameObject& o = Make("o", {0, 0});
    Body(o).SetVelocity({5, 0});
    Circle(o, 0.5f);
    runtime.SetTimeScale(0);
    Steps(10);
    EXPECT_EQ(runtime.time().physicsStepCount, 0);
    EXPECT_FLOAT_EQ(o.transform().position().x, 0);
    runtime.SetTimeScale(1);
    Steps(1);
    EXPECT_NEAR(o.transform().position().x, 0.1f, 1e-5f);
}

TEST(PhysicsGravityTest, GravityComesFromTheSettingsAndScalesPerBody) {
    engine::PhysicsSettings settings;
    settings.gravity = {0, -10};
    engine::host::FrameHost host({.systems = engine::host::Systems::Physics, .physics = settings});
    engine::Runtime& runtime = host.runtime();
    auto& world = host.physics();
    auto& scene = runtime.CreateScene("Test");
    GameObject& falling = scene.CreateObject("falling");
    falling.AddComponent<Rigidbody>();
    falling.AddComponent<engine::CircleCollider>();
    GameObject& floating = scene.CreateObject("floating");
    floating.transform().SetPosition(Vec2{5, 0});
    floating.AddComponent<Rigidbody>().SetGravityScale(0);
    floating.AddComponent<engine::CircleCollider>();
    for (int i = 0; i < 10; ++i) runtime.Step(0.02f);
    EXPECT_EQ(world.gravity(), (Vec2{0, -10}));
    EXPECT_NEAR(falling.transform().position().y, -0.22f, 1e-4f);
    EXPECT_FLOAT_EQ(floating.transform().position().y, 0);
}

// A small fast body against a thin target, 3 units a step.
struct SweepCase {
    const char* name;
    bool bullet;
    bool targetIsTrigger;
    float targetWidth;
    Calls expected;
};

struct BulletSweep : PhysicsTest, ::testing::WithParamInterface<SweepCase> {};

TEST_P(BulletSweep, FastBodiesSeeWhatTheyPassThrough) {
    const SweepCase& row = GetParam();
    GameObject& target = Make("target", {0, 0});
    Box(target, {row.targetWidth, 4}, row.targetIsTrigger);
    auto& targetProbe = Probe(target);
    GameObject& shot = Make("shot", {-3.5f, 0});
    auto& rb = Body(shot);
    rb.SetBullet(row.bullet);
    rb.SetVelocity({150, 0});
    Circle(shot, 0.05f);
    auto& shotProbe = Probe(shot);
    Steps(4);
    EXPECT_EQ(shotProbe.calls, row.expected);
    EXPECT_EQ(targetProbe.calls.size(), row.expected.size());
}

INSTANTIATE_TEST_SUITE_P(
    Physics, BulletSweep,
    ::testing::Values(
        SweepCase{"WithoutTheFlagItTunnels", false, true, 0.05f, {}},
        SweepCase{
            "ThroughAThinTrigger", true, true, 0.05f, {"TriggerBegin:target", "TriggerEnd:target"}},
        SweepCase{"ThroughAThinSolid",
                  true,
                  false,
                  0.05f,
                  {"CollisionBegin:target", "CollisionEnd:target"}},
        // It ends a step inside a wide trigger: Box2D reports that one, the sweep adds nothing.
        SweepCase{"IntoAWideTriggerOnce",
                  true,
                  true,
                  4.0f,
                  {"TriggerBegin:target", "TriggerEnd:target"}}),
    ::test::RowName{});

TEST_F(PhysicsTest, CollidersJoinTheirBodyWhateverTheOrderAndLeaveItWhenItGoes) {
    GameObject& o = Make("o", {0, 0});
    o.SetActive(false);
    auto& circle = Circle(o, 0.5f);  // comes before its body in the object
    auto& rb = Body(o);
    o.SetActive(true);
    EXPECT_EQ(circle.attachedRigidbody(), &rb);
    EXPECT_EQ(world.bodyCount(), 1);
    rb.SetVelocity({10, 0});
    Steps(10);
    EXPECT_EQ(world.OverlapCircle({2, 0}, 0.1f, world.layers().AllLayers()).size(), 1u);

    rb.SetEnabled(false);  // the collider stays, on a static body of its own
    EXPECT_EQ(circle.attachedRigidbody(), nullptr);
    EXPECT_TRUE(circle.IsInWorld());
    EXPECT_EQ(world.bodyCount(), 1);
    Steps(5);
    EXPECT_EQ(world.OverlapCircle({2, 0}, 0.1f, world.layers().AllLayers()).size(), 1u);
    rb.SetEnabled(true);
    EXPECT_EQ(circle.attachedRigidbody(), &rb);
    EXPECT_EQ(world.bodyCount(), 1);

    // A body added later takes the colliders already standing on their own below it.
    GameObject& late = Make("late", {-5, 0});
    GameObject& part = Make("part", {-5, 1}, "Default", &late);
    auto& own = Circle(late, 0.5f);
    auto& child = Box(part, {1, 1});
    EXPECT_EQ(world.bodyCount(), 3);
    auto& lateBody = Body(late);
    EXPECT_EQ(own.attachedRigidbody(), &lateBody);
    EXPECT_EQ(child.attachedRigidbody(), &lateBody);
    EXPECT_EQ(world.bodyCount(), 2);
}

TEST_F(PhysicsTest, MassIsTheBodysWhateverItsShapes) {
    GameObject& small = Make("small", {0, 0});
    auto& a = Body(small);
    Circle(small, 0.2f);
    a.SetMass(2);
    GameObject& large = Make("large", {5, 0});
    auto& b = Body(large);
    Box(large, {3, 3});
    Circle(large, 2, true);  // triggers weigh nothing
    b.SetMass(2);
    a.AddImpulse({2, 0});
    b.AddImpulse({2, 0});
    EXPECT_NEAR(a.velocity().x, 1, 1e-5f);
    EXPECT_NEAR(b.velocity().x, 1, 1e-5f);
}

}  // namespace
