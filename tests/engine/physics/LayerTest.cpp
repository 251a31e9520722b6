#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PhysicsFixture.h"
#include "TestPaths.h"
#include "engine/content/AssetDatabase.h"
#include "engine/core/Log.h"
#include "support/RowName.h"

using engine::GameObject;
using engine::PhysicsLayers;
using engine::PhysicsSettings;
using nlohmann::json;
using test::Calls;
using test::PhysicsTest;

namespace {

using test::PrintTo;

TEST(PhysicsLayersTest, ReadsNamesAndASymmetricMatrix) {
    json physics = json::parse(R"({
        "layers": ["Default", "Player", "Enemy", "Wall", "Resource"],
        "collisions": { "Enemy": ["Enemy", "Wall"], "Player": ["Default"], "Wall": ["Player"] }
    })");
    test::QuietCapture capture;
    PhysicsLayers layers = PhysicsLayers::FromJson(physics, "settings.json");
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(layers.count(), 5);
    EXPECT_EQ(layers.NameToLayer("Wall"), 3);
    EXPECT_EQ(layers.NameToLayer("Nowhere"), -1);
    EXPECT_EQ(layers.LayerToName(2), "Enemy");
    EXPECT_EQ(layers.LayerToName(9), "");
    EXPECT_EQ(layers.GetMask({"Player", "Wall"}), 0b01010u);

    int enemy = layers.NameToLayer("Enemy"), wall = layers.NameToLayer("Wall");
    int player = layers.NameToLayer("Player"), resource = layers.NameToLayer("Resource");
    EXPECT_TRUE(layers.Collide(enemy, enemy));
    EXPECT_TRUE(layers.Collide(wall, enemy)) << "listed by one side is enough";
    EXPECT_TRUE(layers.Collide(player, wall));
    EXPECT_FALSE(layers.Collide(enemy, player)) << "listed by nobody";
    EXPECT_EQ(layers.CollisionMask(resource), 0u);
    EXPECT_EQ(layers.CollisionMask(wall), layers.GetMask({"Player", "Enemy"}));
}

TEST(PhysicsLayersTest, UnknownNamesInAMaskAreWarnedAndLeftOut) {
    PhysicsLayers layers({"Default", "Enemy"});
    test::QuietCapture capture;
    EXPECT_EQ(layers.GetMask(std::vector<std::string>{"Enemy", "Zombie"}), 0b10u);
    EXPECT_TRUE(capture.Contains("Unknown physics layer 'Zombie' in a layer mask"));
}

struct BadSettings {
    const char* name;
    const char* physics;  // the "physics" member
    const char* error;    // a part of the error line
    int layerCount;       // layers that survive
};

struct MalformedSettings : ::testing::TestWithParam<BadSettings> {};

TEST_P(MalformedSettings, AreLoggedAndSkipped) {
    const BadSettings& row = GetParam();
    json doc = json::parse(std::string(R"({"physics": )") + row.physics + "}");
    test::QuietCapture capture;
    PhysicsSettings settings = PhysicsSettings::FromProjectSettings(doc, "ProjectSettings.json");
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(capture.Lines()[0].text.find(row.error), std::string::npos)
        << capture.Lines()[0].text;
    EXPECT_EQ(settings.layers.count(), row.layerCount);
    EXPECT_GE(settings.layers.NameToLayer("Default"), 0) << "Default always exists";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, MalformedSettings,
    ::testing::Values(
        BadSettings{"LayersNotAList", R"({"layers": "Default"})",
                    "ProjectSettings.json: physics.layers: expected a list", 1},
        BadSettings{"DuplicateLayer", R"({"layers": ["Default", "Enemy", "Enemy"]})",
                    "physics.layers[2]: layer 'Enemy' is listed twice", 2},
        BadSettings{"LayerNotAName", R"({"layers": ["Default", 7, "Wall"]})",
                    "physics.layers[1]: expected a layer name", 2},
        BadSettings{"TooManyLayers",
                    R"({"layers": ["L0","L1","L2","L3","L4","L5","L6","L7","L8","L9","L10","L11",
                                   "L12","L13","L14","L15","L16"]})",
                    "only 16 layers are possible; 'L15' and later are dropped", 16},
        BadSettings{"UnknownRow", R"({"layers": ["Default"], "collisions": {"Ghost": []}})",
                    "physics.collisions.Ghost: no such layer", 1},
        BadSettings{"UnknownEntry",
                    R"({"layers": ["Default"], "collisions": {"Default": ["Default", "Ghost"]}})",
                    "physics.collisions.Default[1]: no such layer \"Ghost\"", 1},
        BadSettings{"TableNotAnObject", R"({"layers": ["Default"], "collisions": []})",
                    "physics.collisions: expected an object", 1},
        BadSettings{"GravityNotAVector", R"({"gravity": 9.8, "layers": ["Default"]})",
                    "physics.gravity: expected [x, y]", 1},
        BadSettings{"IterationsOutOfRange", R"({"velocityIterations": 0, "layers": ["Default"]})",
                    "physics.velocityIterations: expected a whole number from 1 to 100", 1},
        BadSettings{"NotAnObject", R"([1, 2])", "physics: expected an object", 1}),
    ::test::RowName{});

TEST(PhysicsSettingsTest, TheProjectFileLoadsCleanlyWithTheLayersTheGameNames) {
    auto root = std::filesystem::path(SIEGE_FIXTURES_DIR).parent_path().parent_path() / "assets";
    engine::content::AssetDatabase assets(root);
    test::QuietCapture capture;
    PhysicsSettings settings = PhysicsSettings::Load(assets);
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines()[0].text;
    EXPECT_EQ(settings.gravity, (engine::Vec2{0, 0}));
    for (const char* name :
         {"Default", "Player", "Enemy", "Bullet", "Damaging", "Car", "GasStation", "Wall"})
        EXPECT_GE(settings.layers.NameToLayer(name), 0) << name;
    const auto& l = settings.layers;
    // Cars find the station and each other; bullets hit enemies and walls but not the player.
    EXPECT_TRUE(l.Collide(l.NameToLayer("Car"), l.NameToLayer("GasStation")));
    EXPECT_TRUE(l.Collide(l.NameToLayer("Car"), l.NameToLayer("Car")));
    EXPECT_TRUE(l.Collide(l.NameToLayer("Bullet"), l.NameToLayer("Enemy")));
    EXPECT_TRUE(l.Collide(l.NameToLayer("Bullet"), l.NameToLayer("Wall")));
    EXPECT_FALSE(l.Collide(l.NameToLayer("Bullet"), l.NameToLayer("Player")));
}

TEST(PhysicsSettingsTest, AMissingFileGivesTheDefaultsAndAnError) {
    engine::content::AssetDatabase assets("/nonexistent/assets");
    test::QuietCapture capture;
    PhysicsSettings settings = PhysicsSettings::Load(assets);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
    // The engine names no layer of its own but "Default".
    EXPECT_EQ(settings.layers.names(), std::vector<std::string>{"Default"});
    EXPECT_EQ(settings.gravity, (engine::Vec2{0, 0}));
    EXPECT_EQ(settings.velocityIterations, 8);
    EXPECT_EQ(settings.positionIterations, 3);
}

struct LayerPair {
    const char* a;
    const char* b;
    bool touches;
};

// "Enemy_Wall": the mover's layer, then the zone's.
std::string NameOf(const LayerPair& row) {
    return std::string(row.a) + "_" + row.b;
}

struct LayerMatrix : PhysicsTest, ::testing::WithParamInterface<LayerPair> {};

TEST_P(LayerMatrix, DecidesWhichCollidersMeet) {
    const LayerPair& row = GetParam();
    GameObject& zone = Make("zone", {0, 0}, row.b);
    Box(zone, {2, 2}, true);
    GameObject& mover = Make("mover", {-2, 0}, row.a);
    Body(mover).SetVelocity({10, 0});
    Circle(mover, 0.5f);
    auto& probe = Probe(mover);
    Steps(40);
    EXPECT_EQ(probe.calls, row.touches ? (Calls{"TriggerBegin:zone", "TriggerEnd:zone"}) : Calls{});
}

INSTANTIATE_TEST_SUITE_P(
    Physics, LayerMatrix,
    ::testing::Values(LayerPair{"Enemy", "Wall", true}, LayerPair{"Enemy", "Enemy", true},
                      LayerPair{"Range", "Wall", true}, LayerPair{"Wall", "Range", true},
                      LayerPair{"Range", "Enemy", false}, LayerPair{"Enemy", "Range", false},
                      LayerPair{"Ghost", "Ghost", false}),
    ::test::RowName{});

TEST_F(PhysicsTest, MovingAnObjectToAnotherLayerRefiltersItsColliders) {
    GameObject& zone = Make("zone", {0, 0}, "Wall");
    Box(zone, {4, 4}, true);
    GameObject& visitor = Make("visitor", {0, 0}, "Enemy");
    Body(visitor);
    Circle(visitor, 0.5f);
    auto& probe = Probe(visitor);
    Steps(2);
    ASSERT_EQ(probe.calls, (Calls{"TriggerBegin:zone"}));
    world.SetObjectLayer(visitor, "Ghost");
    EXPECT_EQ(visitor.layer(), "Ghost");
    Steps(1);
    EXPECT_EQ(probe.calls, (Calls{"TriggerBegin:zone", "TriggerEnd:zone"}));
    EXPECT_TRUE(world.OverlapCircle({0, 0}, 1, world.GetMask({"Enemy"})).empty());
    EXPECT_EQ(world.OverlapCircle({0, 0}, 1, world.GetMask({"Ghost"})).size(), 1u);
}

TEST_F(PhysicsTest, AnUnknownObjectLayerIsWarnedOnceAndCollidesAsDefault) {
    test::QuietCapture capture;
    GameObject& a = Make("a", {0, 0}, "Zombies");
    Circle(a, 0.5f);
    GameObject& b = Make("b", {5, 0}, "Zombies");
    Circle(b, 0.5f);
    EXPECT_EQ(capture.Count("Unknown physics layer 'Zombies' on 'a'; it collides as Default"), 1u);
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(world.OverlapCircle({0, 0}, 1, world.GetMask({"Default"})).size(), 1u);
}

}  // namespace
