#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "TestPaths.h"
#include "engine/content/SceneLoader.h"
#include "engine/physics/Register.h"
#include "support/RowName.h"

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
    PhysicsContent()
        : PhysicsTest(engine::host::Systems::Scenes, std::string(SIEGE_FIXTURES_DIR) + "/content") {
    }
    ComponentRegistry& registry = host.registry();
    AssetDatabase& assets = host.assets();
    SceneLoader& loader = host.scenes();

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
                         "allowSleep": false,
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
    EXPECT_FALSE(rb->allowSleep());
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

// Counts the contacts of colliders on the layers of its mask, as a paid activator does.
class LayerWatcher : public engine::Component {
public:
    LayerMask watched;
    int begins = 0, ends = 0;
    void Fields(FieldVisitor& v) { v.Field("watched", watched); }

protected:
    void OnTriggerBegin(engine::Collider& other) override {
        begins += watched.Contains(other.layer());
    }
    void OnTriggerEnd(engine::Collider& other) override { ends += watched.Contains(other.layer()); }
};

TEST_F(PhysicsContent, ContactHandlersCompareTheOtherLayerWithAMaskReadFromNames) {
    registry.Register<LayerWatcher>("LayerWatcher");
    assets.SetLayerNames(&world.layers());
    json file = json::parse(R"({"objects": [
        {"name": "Circle", "layer": "Wall",
         "components": [{"type": "CircleCollider", "radius": 1, "isTrigger": true},
                        {"type": "LayerWatcher", "watched": ["Player"]}]}
    ]})");
    engine::Scene& level = loader.LoadSceneFromJson(file, "Level", "level.json", nullptr);
    auto* watcher = level.Find("Circle")->GetComponent<LayerWatcher>();
    EXPECT_EQ(watcher->watched.bits, 1u << world.NameToLayer("Player"));

    GameObject& zombie = Make("zombie", {0, 0}, "Enemy");
    Body(zombie);
    Circle(zombie, 0.3f);
    GameObject& player = Make("player", {0.5f, 0}, "Player");
    Body(player);
    auto& feet = Circle(player, 0.3f);
    EXPECT_EQ(feet.layer(), world.NameToLayer("Player"));
    Steps(2);
    EXPECT_EQ(watcher->begins, 1) << "the zombie is not on a watched layer";
    // Its end arrives at once, while the collider is out of the world: still the Player layer.
    feet.SetEnabled(false);
    EXPECT_EQ(watcher->ends, 1);
    world.SetObjectLayer(player, "Enemy");
    feet.SetEnabled(true);
    Steps(2);
    EXPECT_EQ(feet.layer(), world.NameToLayer("Enemy"));
    EXPECT_EQ(watcher->begins, 1);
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
    ::test::RowName{});

}  // namespace
