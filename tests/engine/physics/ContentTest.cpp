#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/content/SceneLoader.h"
#include "engine/physics/Register.h"

using engine::BoxCollider;
using engine::CircleCollider;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vec2;
using namespace engine::content;
using nlohmann::json;

namespace {

using test::PrintTo;

struct PhysicsContent : test::PhysicsTest {
    ComponentRegistry registry;
    AssetDatabase assets{std::string(SIEGE_FIXTURES_DIR) + "/content"};
    SceneLoader& loader = runtime.AddSystem<SceneLoader>(runtime, registry, assets);

    void SetUp() override { engine::RegisterPhysicsComponents(registry); }

    std::string LoadError(const json& component) {
        json file = {{"objects", {{{"name", "o"}, {"components", {component}}}}}};
        try {
            loader.LoadSceneFromJson(file, "Bad", "bad.json", nullptr);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(PhysicsContent, ScenesDeclareBodiesAndCollidersWithTheirFields) {
    json file = json::parse(R"({"objects": [
        {"name": "Wall", "layer": "Wall", "transform": {"position": [3, 0, 0]},
         "components": [{"type": "BoxCollider", "size": [1, 4], "offset": [0.5, 0],
                         "friction": 0.1, "bounciness": 0.2}]},
        {"name": "Zombie", "layer": "Enemy",
         "components": [{"type": "CircleCollider", "radius": 0.4},
                        {"type": "Rigidbody", "bodyType": "Kinematic", "mass": 3,
                         "gravityScale": 0, "fixedRotation": true, "bullet": true,
                         "linearDrag": 0.5, "angularDrag": 0.25}],
         "children": [{"name": "Range", "layer": "Range", "transform": {"position": [0.5, 0, 0]},
                       "components": [{"type": "CircleCollider", "radius": 1,
                                       "isTrigger": true}]}]},
        {"name": "Spare", "components": [{"type": "CircleCollider", "enabled": false}]}
    ]})");
    engine::Scene& level = loader.LoadSceneFromJson(file, "Level", "level.json", nullptr);

    auto* wall = level.Find("Wall")->GetComponent<BoxCollider>();
    EXPECT_EQ(wall->size(), (Vec2{1, 4}));
    EXPECT_EQ(wall->offset(), (Vec2{0.5f, 0}));
    EXPECT_FLOAT_EQ(wall->friction(), 0.1f);
    EXPECT_FLOAT_EQ(wall->bounciness(), 0.2f);
    EXPECT_FALSE(wall->isTrigger());

    GameObject& zombie = *level.Find("Zombie");
    auto* rb = zombie.GetComponent<Rigidbody>();
    EXPECT_EQ(rb->bodyType(), Rigidbody::BodyType::Kinematic);
    EXPECT_FLOAT_EQ(rb->mass(), 3);
    EXPECT_FLOAT_EQ(rb->gravityScale(), 0);
    EXPECT_TRUE(rb->fixedRotation());
    EXPECT_TRUE(rb->isBullet());
    EXPECT_FLOAT_EQ(rb->linearDrag(), 0.5f);
    EXPECT_FLOAT_EQ(rb->angularDrag(), 0.25f);
    auto* range = level.Find("Zombie/Range")->GetComponent<CircleCollider>();
    EXPECT_TRUE(range->isTrigger());
    EXPECT_FLOAT_EQ(range->radius(), 1);
    // Released together: both colliders are the zombie's body's, though one came first.
    EXPECT_EQ(zombie.GetComponent<CircleCollider>()->attachedRigidbody(), rb);
    EXPECT_EQ(range->attachedRigidbody(), rb);
    EXPECT_FALSE(level.Find("Spare")->GetComponent<CircleCollider>()->IsInWorld());
    EXPECT_EQ(world.bodyCount(), 2);

    // Written back as a file would hold it.
    json out;
    FieldVisitor writer(out, nullptr);
    rb->Fields(writer);
    EXPECT_EQ(out["bodyType"], "Kinematic");
    EXPECT_EQ(out["bullet"], true);
}

struct BadField {
    const char* name;
    const char* component;
    const char* error;
};

struct BadPhysicsFields : PhysicsContent, ::testing::WithParamInterface<BadField> {};

TEST_P(BadPhysicsFields, FailTheLoadNamingTheField) {
    std::string error = LoadError(json::parse(GetParam().component));
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    EXPECT_EQ(runtime.FindScene("Bad"), nullptr);
    EXPECT_EQ(world.bodyCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, BadPhysicsFields,
    ::testing::Values(
        BadField{"UnknownBodyType", R"({"type": "Rigidbody", "bodyType": "Flying"})",
                 "unknown value 'Flying'"},
        BadField{"RadiusNotANumber", R"({"type": "CircleCollider", "radius": "big"})",
                 "expected a number"},
        BadField{"SizeNotAVector", R"({"type": "BoxCollider", "size": 2})", "expected [x, y]"},
        BadField{"TriggerNotABool", R"({"type": "BoxCollider", "isTrigger": 1})",
                 "expected true or false"},
        BadField{"UnknownField", R"({"type": "CircleCollider", "radious": 1})", "radious"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
