#include <gtest/gtest.h>

#include <string>

#include "TestPaths.h"
#include "engine/anim/CameraBrain.h"
#include "engine/anim/Register.h"
#include "engine/anim/VirtualCamera.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Runtime.h"
#include "engine/host/FrameHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Register.h"
#include "support/RowName.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::anim::CameraBrain;
using engine::anim::VirtualCamera;
using engine::tween::Ease;

namespace {

// A camera with a brain and two shots that hold their targets exactly: the road at the
// origin with the camera's own size, the station 10 to the right with a wider view.
struct Shots : ::testing::Test {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.CreateScene("Gameplay");
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    engine::render::Camera& camera = cameraObject.AddComponent<engine::render::Camera>();
    CameraBrain& brain = cameraObject.AddComponent<CameraBrain>();
    GameObject& road = scene.CreateObject("Road");
    GameObject& station = scene.CreateObject("Station");
    VirtualCamera& roadShot = Shot("Road Camera", road, 10);
    VirtualCamera& stationShot = Shot("Station Camera", station, 5);

    Shots() {
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition(Vec3{3, 3, -10});
        camera.orthographicSize = 5;
        station.transform().SetPosition(Vec2{10, 0});
        stationShot.orthographicSize = 8;
        brain.defaultBlend = {1, Ease::Linear};
    }
    VirtualCamera& Shot(const std::string& name, GameObject& target, int priority) {
        auto& v = scene.CreateObject(name).AddComponent<VirtualCamera>();
        v.follow = &target;
        v.damping = {0, 0};
        v.priority = priority;
        return v;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step(0.02f);
    }
    Vec3 cameraAt() const { return cameraObject.transform().position(); }
};

TEST_F(Shots, TheHighestPriorityIsLiveAndAChangeBlendsPositionAndSize) {
    Run(1);
    EXPECT_EQ(brain.liveCamera(), &roadShot);
    EXPECT_EQ(cameraAt(), (Vec3{0, 0, -10})) << "the first live shot is cut to";
    EXPECT_FALSE(brain.isBlending());

    stationShot.SetPriority(20);
    Run(1);
    EXPECT_EQ(brain.liveCamera(), &stationShot);
    EXPECT_TRUE(brain.isBlending());
    EXPECT_EQ(cameraAt(), (Vec3{0, 0, -10})) << "the blend starts where the view was";
    Run(25);  // half of the second
    EXPECT_NEAR(cameraAt().x, 5, 1e-3f);
    EXPECT_NEAR(camera.orthographicSize, 6.5f, 1e-3f);
    EXPECT_EQ(cameraAt().z, -10);
    Run(25);
    EXPECT_FALSE(brain.isBlending());
    EXPECT_NEAR(cameraAt().x, 10, 1e-4f);
    EXPECT_EQ(camera.orthographicSize, 8);

    stationShot.SetEnabled(false);  // the road again, with the camera's own size
    Run(51);
    EXPECT_EQ(brain.liveCamera(), &roadShot);
    EXPECT_NEAR(cameraAt().x, 0, 1e-4f);
    EXPECT_EQ(camera.orthographicSize, 5);
}

struct EaseCase {
    const char* name;
    Ease ease;
    float quarter, half;  // share of the way at a quarter and half of the blend
};

struct BlendEases : Shots, ::testing::WithParamInterface<EaseCase> {};

TEST_P(BlendEases, TheViewMovesOnTheBlendsCurve) {
    const EaseCase& row = GetParam();
    brain.defaultBlend = {2, row.ease};
    Run(1);
    stationShot.SetPriority(20);
    Run(26);  // the switch, then half a second
    EXPECT_NEAR(cameraAt().x, 10 * row.quarter, 1e-3f);
    Run(25);
    EXPECT_NEAR(cameraAt().x, 10 * row.half, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Camera, BlendEases,
                         ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.25f, 0.5f},
                                           EaseCase{"InOutSine", Ease::InOutSine, 0.1464466f, 0.5f},
                                           EaseCase{"OutQuad", Ease::OutQuad, 0.4375f, 0.75f}),
                         ::test::RowName{});

TEST_F(Shots, EqualPrioritiesGoToTheCameraEnabledLast) {
    stationShot.priority = 10;
    Run(1);
    EXPECT_EQ(brain.liveCamera(), &stationShot) << "made, so enabled, after the road's";
    roadShot.SetEnabled(false);
    roadShot.SetEnabled(true);
    Run(1);
    EXPECT_EQ(brain.liveCamera(), &roadShot);
}

TEST_F(Shots, ABlendGoesFromAMovingShotAndAChangeMidwayStartsWhereTheViewIs) {
    Run(1);
    stationShot.SetPriority(20);
    Run(1);
    road.transform().SetPosition(Vec2{-10, 0});  // the shot left goes on following
    Run(25);
    EXPECT_NEAR(cameraAt().x, 0, 1e-3f) << "half way from -10 to 10";
    stationShot.SetPriority(0);  // back to the road from the middle
    Run(26);
    EXPECT_NEAR(cameraAt().x, -5, 1e-3f) << "half way from 0 to -10";
    Run(25);
    EXPECT_NEAR(cameraAt().x, -10, 1e-4f);
}

TEST_F(Shots, WithoutABrainAVirtualCameraDrivesItsCameraAlone) {
    brain.SetEnabled(false);
    stationShot.SetEnabled(false);
    road.transform().SetPosition(Vec2{2, 1});
    Run(1);
    EXPECT_EQ(brain.liveCamera(), nullptr);
    EXPECT_EQ(cameraAt(), (Vec3{2, 1, -10}));
    brain.SetEnabled(true);
    road.transform().SetPosition(Vec2{4, 1});
    Run(1);
    EXPECT_EQ(brain.liveCamera(), &roadShot);
    EXPECT_EQ(cameraAt(), (Vec3{4, 1, -10}));
}

// At half a second a timeline event aims the station's shot at the station and raises it,
// as an intro would.
TEST(CameraContent, TimelineEventsSetTheFollowTargetAndThePriorityAndTheViewBlends) {
    using nlohmann::json;
    engine::host::FrameHost host{{.systems = engine::host::Systems::Scenes,
                                  .assetRoot = std::string(SIEGE_FIXTURES_DIR) + "/content"}};
    engine::Runtime& runtime = host.runtime();
    engine::content::ComponentRegistry& registry = host.registry();
    engine::render::RegisterRenderComponents(registry);
    engine::anim::RegisterAnimComponents(registry);
    auto& loader = host.scenes();
    json file = json::parse(R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera"},
                        {"type": "CameraBrain",
                         "defaultBlend": {"time": 0.4, "ease": "Linear"}}]},
        {"name": "Station", "transform": {"position": [6, 0, 0]}},
        {"name": "Road Camera", "components": [{"type": "VirtualCamera", "priority": 10}]},
        {"name": "Station Camera",
         "components": [{"type": "VirtualCamera", "priority": 1, "damping": [0, 0]}]},
        {"name": "Intro", "components": [{"type": "TimelineAnimator", "clip": {"events": [
            {"time": 0.5, "calls": [
                {"target": "Station Camera", "component": "VirtualCamera",
                 "operation": "SetFollow", "argument": "Station"},
                {"target": "Station Camera", "component": "VirtualCamera",
                 "operation": "SetPriority", "argument": 20}]}]}}]}
    ]})");
    engine::Scene& scene = loader.LoadSceneFromJson(file, "Gameplay", "gameplay.json", nullptr);
    auto* brain = scene.Find("Main Camera")->GetComponent<CameraBrain>();
    auto* stationShot = scene.Find("Station Camera")->GetComponent<VirtualCamera>();
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step(0.02f);
    };
    run(24);
    EXPECT_NE(brain->liveCamera(), stationShot);
    EXPECT_EQ(stationShot->follow, nullptr);
    run(1);  // the clip reaches 0.5 s
    EXPECT_EQ(stationShot->follow, scene.Find("Station"));
    EXPECT_EQ(stationShot->priority, 20);
    EXPECT_EQ(brain->liveCamera(), stationShot);
    run(10);  // half of the blend
    EXPECT_NEAR(scene.Find("Main Camera")->transform().position().x, 3, 1e-3f);
}

}  // namespace
