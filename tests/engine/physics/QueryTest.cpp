#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "support/RowName.h"

using engine::Collider;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using test::PhysicsTest;

namespace {

using test::PrintTo;

// A query circle of radius 1.5 at the origin against one collider.
struct TouchCase {
    const char* name;
    bool circle;  // else a 1 x 1 box
    Vec2 at;
    float degrees;
    float scale;
    bool found;
};

struct CircleQuery : PhysicsTest, ::testing::WithParamInterface<TouchCase> {};

TEST_P(CircleQuery, FindsWhatTouchesTheCircleAndNothingJustOutside) {
    const TouchCase& row = GetParam();
    GameObject& o = Make("target", row.at);
    o.transform().SetRotation(row.degrees);
    o.transform().SetLocalScale({row.scale, row.scale, 1});
    if (row.circle)
        Circle(o, 0.5f);
    else
        Box(o, {1, 1});
    auto found = world.OverlapCircle({0, 0}, 1.5f, world.layers().AllLayers());
    EXPECT_EQ(found.size(), row.found ? 1u : 0u);
}

const float kHalfDiagonal = std::sqrt(0.5f);
const float kDiagonal = 1.5f / std::sqrt(2.0f) + 0.5f;  // a box corner at distance 1.5

INSTANTIATE_TEST_SUITE_P(
    Physics, CircleQuery,
    ::testing::Values(
        TouchCase{"CircleTouching", true, {2, 0}, 0, 1, true},
        TouchCase{"CircleJustOutside", true, {2.01f, 0}, 0, 1, false},
        TouchCase{"ScaledCircleTouching", true, {2.5f, 0}, 0, 2, true},
        TouchCase{"ScaledCircleJustOutside", true, {2.51f, 0}, 0, 2, false},
        TouchCase{"BoxEdgeTouching", false, {0, -2}, 0, 1, true},
        TouchCase{"BoxEdgeJustOutside", false, {0, -2.01f}, 0, 1, false},
        TouchCase{"BoxCornerTouching", false, {kDiagonal, kDiagonal}, 0, 1, true},
        TouchCase{"BoxCornerJustOutside", false, {kDiagonal + 0.01f, kDiagonal}, 0, 1, false},
        TouchCase{"TurnedBoxCornerTouching", false, {1.5f + kHalfDiagonal, 0}, 45, 1, true},
        TouchCase{"TurnedBoxCornerJustOutside", false, {1.51f + kHalfDiagonal, 0}, 45, 1, false},
        TouchCase{"BoxAroundTheCircle", false, {0.5f, 0}, 0, 10, true}),
    ::test::RowName{});

TEST_F(PhysicsTest, QueriesFilterByMaskAndSkipWhatIsSwitchedOff) {
    GameObject& body = Make("body", {0, 0}, "Enemy");
    Body(body);
    Collider& solid = Circle(body, 0.5f);
    GameObject& area = Make("area", {0.5f, 0}, "Enemy", &body);
    Collider& trigger = Circle(area, 0.5f, true);
    GameObject& wall = Make("wall", {1, 0}, "Wall");
    Collider& wallBox = Box(wall, {1, 1});
    GameObject& off = Make("off", {0, 1}, "Enemy");
    Circle(off, 0.5f).SetEnabled(false);
    GameObject& asleep = Make("inactive", {0, -1}, "Enemy");
    Circle(asleep, 0.5f);
    asleep.SetActive(false);

    std::vector<Collider*> found;
    EXPECT_EQ(world.OverlapCircle({0, 0}, 2, world.GetMask({"Enemy"}), found), 2);
    EXPECT_THAT(found, ::testing::UnorderedElementsAre(&solid, &trigger));
    world.OverlapCircle({0, 0}, 2, world.GetMask({"Enemy", "Wall"}), found);
    EXPECT_THAT(found, ::testing::UnorderedElementsAre(&solid, &trigger, &wallBox));
    EXPECT_TRUE(world.OverlapCircle({0, 0}, 2, world.GetMask({"Player"})).empty());
}

TEST_F(PhysicsTest, BoundsFollowTheTransform) {
    GameObject& boxObject = Make("box", {3, 4});
    boxObject.transform().SetRotation(90);
    auto& box = Box(boxObject, {2, 1});
    box.SetOffset({1, 0});
    Rect r = box.bounds();
    EXPECT_NEAR(r.x, 2.5f, 1e-5f);
    EXPECT_NEAR(r.y, 4.0f, 1e-5f);
    EXPECT_NEAR(r.width, 1.0f, 1e-5f);
    EXPECT_NEAR(r.height, 2.0f, 1e-5f);

    GameObject& circleObject = Make("circle", {1, 1});
    circleObject.transform().SetLocalScale({2, 3, 1});
    auto& circle = Circle(circleObject, 0.5f);
    circle.SetOffset({0.5f, 0});
    circle.SetEnabled(false);  // bounds do not need the world
    EXPECT_EQ(circle.bounds(), (Rect{0.5f, -0.5f, 3, 3}));
}

TEST_F(PhysicsTest, ShapesFollowScaleSizeAndChildPlacementChanges) {
    GameObject& enemy = Make("enemy", {0, 0}, "Enemy");
    Body(enemy);
    auto& circle = Circle(enemy, 0.5f);
    GameObject& range = Make("range", {1, 0}, "Range", &enemy);
    Circle(range, 0.25f, true);
    auto hits = [&](Vec2 at, const char* layer) {
        return world.OverlapCircle(at, 0.01f, world.GetMask({layer})).size();
    };
    EXPECT_EQ(hits({0.9f, 0}, "Enemy"), 0u);

    enemy.transform().SetLocalScale({2, 2, 1});
    Steps(1);
    EXPECT_EQ(hits({0.9f, 0}, "Enemy"), 1u) << "the body's object grew";
    EXPECT_EQ(hits({2.0f, 0}, "Range"), 1u) << "the child moved out with the scale";

    range.transform().SetLocalPosition({0, 2, 0});
    Steps(1);
    EXPECT_EQ(hits({2.0f, 0}, "Range"), 0u);
    EXPECT_EQ(hits({0, 4.0f}, "Range"), 1u);

    circle.SetRadius(1);  // at once, no step needed
    EXPECT_EQ(hits({1.9f, 0}, "Enemy"), 1u);
}

// The per-step check skips the objects below a body that nobody touched; every kind of touch
// between the collider and its body still reaches the shape: a turn of an object in between,
// a value set and set back, and a move to another body.
TEST_F(PhysicsTest, AGrandchildColliderFollowsEveryChangeBetweenItAndItsBody) {
    GameObject& enemy = Make("enemy", {0, 0}, "Enemy");
    Body(enemy);
    GameObject& holder = Make("holder", {1, 0}, "Enemy", &enemy);
    GameObject& range = Make("range", {2, 0}, "Range", &holder);
    Circle(range, 0.25f, true);
    GameObject& other = Make("other", {0, 10}, "Enemy");
    Body(other);
    auto hits = [&](Vec2 at) {
        return world.OverlapCircle(at, 0.01f, world.GetMask({"Range"})).size();
    };
    Steps(1);
    ASSERT_EQ(hits({2, 0}), 1u);

    holder.transform().SetLocalRotation(90);
    Steps(1);
    EXPECT_EQ(hits({2, 0}), 0u);
    EXPECT_EQ(hits({1, 1}), 1u) << "turned about the holder";

    range.transform().SetLocalPosition({3, 0, 0});
    range.transform().SetLocalPosition({1, 0, 0});  // back before the step
    Steps(1);
    EXPECT_EQ(hits({1, 1}), 1u);
    range.transform().SetLocalPosition({2, 0, 0});
    Steps(1);
    EXPECT_EQ(hits({1, 2}), 1u) << "moved along the turned holder";

    range.transform().SetParent(&other.transform(), false);
    Steps(2);  // it leaves the old body at one step and joins the new one at the next
    EXPECT_EQ(hits({2, 10}), 1u) << "on the other body now";
    other.GetComponent<engine::Rigidbody>()->SetVelocity({0, -50});
    Steps(1);
    EXPECT_EQ(hits({2, 9}), 1u) << "and moving with it";
}

TEST_F(PhysicsTest, ALoneColliderMovedByCodeIsFoundAtItsNewPlace) {
    GameObject& resource = Make("resource", {0, 0});
    Circle(resource, 0.5f, true);
    resource.transform().SetPosition(Vec2{5, 5});
    Steps(1);
    EXPECT_TRUE(world.OverlapCircle({0, 0}, 0.1f, world.layers().AllLayers()).empty());
    EXPECT_EQ(world.OverlapCircle({5, 5}, 0.1f, world.layers().AllLayers()).size(), 1u);
}

TEST_F(PhysicsTest, APointFindsTheShapesThatHoldItNotTheirBoxes) {
    GameObject& diamond = Make("diamond", {0, 0});
    diamond.transform().SetRotation(45);
    Collider& box = Box(diamond, {1, 1});
    GameObject& coin = Make("coin", {1, 0}, "Enemy");
    Collider& circle = Circle(coin, 0.5f, true);
    std::vector<Collider*> found;
    auto all = world.layers().AllLayers();
    world.OverlapPoint({0.6f, 0}, all, found);
    EXPECT_THAT(found, ::testing::UnorderedElementsAre(&box, &circle));
    world.OverlapPoint({0.3f, 0.3f}, all, found);
    EXPECT_THAT(found, ::testing::ElementsAre(&box));
    world.OverlapPoint({0.5f, 0.5f}, all, found);
    EXPECT_TRUE(found.empty()) << "inside the diamond's box, outside the diamond";
    world.OverlapPoint({0.6f, 0}, world.GetMask({"Enemy"}), found);
    EXPECT_THAT(found, ::testing::ElementsAre(&circle));
}

}  // namespace
