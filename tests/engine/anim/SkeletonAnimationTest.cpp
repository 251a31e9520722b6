#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/host/FrameHost.h"
#include "engine/render/Camera.h"
#include "support/RowName.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::anim::Animation;
using engine::anim::AnimationKey;
using engine::anim::MixBlend;
using engine::anim::PartTimeline;
using engine::anim::SkeletonAnimation;
using engine::anim::SkeletonData;

namespace {

PartTimeline Turn(std::string part, std::vector<std::pair<float, float>> keys) {
    PartTimeline t;
    t.part = std::move(part);
    for (auto [time, value] : keys) t.rotation.push_back({time, value});
    return t;
}

Animation Named(std::string name, float duration, std::vector<PartTimeline> parts) {
    Animation a;
    a.name = std::move(name);
    a.duration = duration;
    a.parts = std::move(parts);
    return a;
}

// A rig of a body with a leg, animated by code-made data.
struct Rig : ::testing::Test {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.CreateScene("Test");
    SkeletonData data;
    GameObject& root = scene.CreateObject("Zombie");
    GameObject& body = scene.CreateObject("Body", &root);
    GameObject& leg = scene.CreateObject("Leg", &body);

    Rig() {
        body.transform().SetLocalEulerAngles({0, 0, 10});  // the setup pose
        leg.transform().SetLocalPosition({0, -0.5f, 0});
        data.parts = {"Body", "Body/Leg"};
        data.animations.push_back(
            Named("Walk", 1, {Turn("Body/Leg", {{0, -20}, {0.5f, 20}, {1, -20}})}));
        data.animations.push_back(Named("Idle", 1, {Turn("Body", {{0, 0}, {1, 0}})}));
        data.animations.push_back(Named("Hit", 0.2f, {Turn("Body", {{0, -30}, {0.2f, -30}})}));
        PartTimeline lift;
        lift.part = "Body/Leg";
        lift.position = {{0, Vec2{0, 0.2f}}};
        data.animations.push_back(Named("Lift", 0.5f, {lift}));
        data.Prepare();
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step(0.02f);
    }
    float bodyAngle() const { return body.transform().localRotation(); }
    float legAngle() const { return leg.transform().localRotation(); }
};

// Made the way a loaded scene makes it: fields set while the object waits, then woken.
SkeletonAnimation& Attach(GameObject& root, SkeletonData& data, std::string start = "") {
    root.SetActive(false);
    auto& a = root.AddComponent<SkeletonAnimation>();
    a.skeletonData = &data;
    a.animationName = std::move(start);
    root.SetActive(true);
    return a;
}

TEST_F(Rig, KeysAreOffsetsFromTheSetupPoseAndLoopsWrap) {
    auto& a = Attach(root, data, "Walk");
    Run(25);  // 0.5 s
    EXPECT_NEAR(legAngle(), 20, 1e-3f);
    EXPECT_NEAR(bodyAngle(), 10, 1e-4f) << "Idle keys the body, but Walk leaves it at setup";
    Run(50);  // 1.5 s: the middle of the second pass
    EXPECT_NEAR(legAngle(), 20, 1e-2f);

    a.state().timeScale = 0.5f;  // a slow zombie
    Run(25);                     // a quarter of a pass at half speed
    EXPECT_NEAR(legAngle(), 0, 1e-2f);
}

TEST_F(Rig, OverlayOnTrackOneReplacesThenReportsItsCompletion) {
    auto& a = Attach(root, data, "Walk");
    std::vector<std::string> completed;
    a.state().Complete.Add([&](const engine::anim::TrackEntry& e) {
        completed.push_back(e.animationName());
        // The hit overlay ends: track 1 goes empty and the walk shows alone again.
        if (e.animationName() == "Hit") {
            a.state().ClearTrack(1);
            a.state().SetEmptyAnimation(1, 0);
        }
    });
    Run(5);
    a.state().ClearTrack(1);
    a.state().SetEmptyAnimation(1, 0);
    auto* hit = a.state().SetAnimation(1, "Hit", false);
    ASSERT_NE(hit, nullptr);
    hit->mixDuration = 0;
    hit->mixBlend = MixBlend::Replace;
    Run(2);
    EXPECT_NEAR(bodyAngle(), 10 - 30, 1e-3f) << "the hit pose replaces the body's";
    EXPECT_NE(legAngle(), 10) << "the walk goes on below for what the hit does not key";
    Run(9);
    EXPECT_EQ(completed, (std::vector<std::string>{"Hit"}));
    Run(1);
    EXPECT_NEAR(bodyAngle(), 10, 1e-4f);
    EXPECT_EQ(a.state().GetCurrent(1)->animation().IsEmpty(), true);
    Run(40);  // the walk passes its end once more
    EXPECT_EQ(completed, (std::vector<std::string>{"Hit", "Walk"}));
}

TEST_F(Rig, AddedOverlayStacksOnTheBase) {
    auto& a = Attach(root, data, "Idle");
    auto* lift = a.state().SetAnimation(1, "Lift", true);
    lift->mixBlend = MixBlend::Add;
    Run(1);
    EXPECT_NEAR(leg.transform().localPosition().y, -0.3f, 1e-4f);
}

TEST_F(Rig, EmptyAnimationWithMixFadesTheOverlayOut) {
    auto& a = Attach(root, data, "Idle");
    a.state().SetAnimation(1, "Hit", true)->mixDuration = 0;
    Run(1);
    EXPECT_NEAR(bodyAngle(), -20, 1e-3f);
    a.state().SetEmptyAnimation(1, 0.2f);
    Run(5);
    EXPECT_NEAR(bodyAngle(), -5, 1e-2f) << "halfway through the fade";
    Run(6);
    EXPECT_NEAR(bodyAngle(), 10, 1e-4f);
    EXPECT_EQ(a.state().GetCurrent(1)->mixingFrom(), nullptr);
}

TEST_F(Rig, ReplacingAnAnimationCrossFadesOverTheDefaultMix) {
    data.defaultMix = 0.2f;
    auto& a = Attach(root, data, "Hit");
    Run(1);
    a.state().SetAnimation(0, "Idle", true);
    Run(5);
    EXPECT_NEAR(bodyAngle(), -5, 1e-2f);
    Run(6);
    EXPECT_NEAR(bodyAngle(), 10, 1e-4f);
}

TEST_F(Rig, ClearingATrackReturnsItsPartsToTheSetupPose) {
    auto& a = Attach(root, data, "Walk");
    Run(10);
    EXPECT_NE(legAngle(), 0);
    a.state().ClearTracks();
    Run(1);
    EXPECT_EQ(legAngle(), 0);
    EXPECT_EQ(a.state().GetCurrent(0), nullptr);
}

TEST_F(Rig, TracksAboveTheFirstTwoLieOverThoseBelowAndClearLikeThem) {
    constexpr int kTop = engine::anim::AnimationState::kMaxTracks - 1;
    auto& a = Attach(root, data, "Idle");
    std::vector<std::string> completed;
    a.state().Complete.Add(
        [&](const engine::anim::TrackEntry& e) { completed.push_back(e.animationName()); });
    auto* hit = a.state().SetAnimation(3, "Hit", false);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->trackIndex(), 3);
    EXPECT_EQ(a.state().GetCurrent(2), nullptr) << "the tracks between stay empty";
    Run(1);
    EXPECT_NEAR(bodyAngle(), -20, 1e-3f) << "the highest track keys the body";
    Run(10);  // past the hit's 0.2 s
    EXPECT_EQ(completed, (std::vector<std::string>{"Hit"}));
    a.state().ClearTrack(3);
    Run(1);
    EXPECT_NEAR(bodyAngle(), 10, 1e-4f);

    a.state().SetAnimation(kTop, "Walk", true);
    Run(25);
    EXPECT_NEAR(legAngle(), 20, 1e-3f);
    EXPECT_NEAR(bodyAngle(), 10, 1e-4f) << "the base still plays below";
    a.state().ClearTracks();
    EXPECT_EQ(a.state().GetCurrent(kTop), nullptr);
    EXPECT_EQ(a.state().GetCurrent(0), nullptr);
    Run(1);
    EXPECT_EQ(legAngle(), 0);
}

TEST_F(Rig, BadNamesAndTracksAreRefusedWithAnError) {
    auto& a = Attach(root, data, "Walk");
    engine::log::Capture capture;
    EXPECT_EQ(a.state().SetAnimation(0, "Fly", true), nullptr);
    EXPECT_EQ(a.state().SetAnimation(-1, "Walk", true), nullptr);
    EXPECT_EQ(a.state().SetAnimation(1000, "Walk", true), nullptr);
    EXPECT_EQ(capture.Lines().size(), 3u);
    EXPECT_TRUE(capture.Contains("Animation 'Fly' not found in ''"));
    EXPECT_EQ(a.state().GetCurrent(0)->animationName(), "Walk") << "what played goes on";
}

TEST_F(Rig, MissingPartIsReportedAndTheRestAnimates) {
    data.parts.push_back("Tail");
    data.animations.push_back(Named("Wag", 1, {Turn("Tail", {{0, 0}, {1, 90}})}));
    data.Prepare();
    engine::log::Capture capture;
    auto& a = Attach(root, data, "Walk");
    EXPECT_TRUE(capture.Contains("Animation part 'Tail' not found below 'Zombie'"));
    a.state().SetAnimation(1, "Wag", true);
    Run(25);
    EXPECT_NEAR(legAngle(), 20, 1e-3f);
}

TEST_F(Rig, SpriteKeysSwitchTheSpriteAndColourKeysTint) {
    auto& renderer = body.AddComponent<engine::render::SpriteRenderer>();
    engine::render::Sprite standing("Standing", nullptr, engine::Rect{0, 0, 10, 10}, {0.5f, 0.5f},
                                    10);
    engine::render::Sprite fallen("Fallen", nullptr, engine::Rect{0, 0, 10, 10}, {0.5f, 0.5f}, 10);
    renderer.sprite = &standing;
    renderer.color = {1, 1, 1, 1};
    PartTimeline death;
    death.part = "Body";
    death.sprite = {{0, &standing}, {0.2f, &fallen}};
    death.color = {{0, engine::Color{1, 1, 1, 1}}, {0.4f, engine::Color{1, 0.5f, 0.5f, 0}}};
    data.animations.push_back(Named("Death", 0.4f, {death}));
    data.Prepare();
    auto& a = Attach(root, data);
    a.state().SetAnimation(0, "Death", false);
    Run(5);
    EXPECT_EQ(renderer.sprite, &standing) << "a sprite holds until the next key";
    Run(6);
    EXPECT_EQ(renderer.sprite, &fallen);
    EXPECT_NEAR(renderer.color.a, 0.45f, 1e-3f);
    Run(20);
    EXPECT_NEAR(renderer.color.a, 0, 1e-5f) << "a death that does not loop holds its end";
    EXPECT_NEAR(renderer.color.g, 0.5f, 1e-5f);
    a.state().ClearTrack(0);
    Run(1);
    EXPECT_EQ(renderer.sprite, &standing);
    EXPECT_EQ(renderer.color, (engine::Color{1, 1, 1, 1}));
}

// Rigs walking in a runtime with a screen (540 x 960) and a camera at the origin showing 5
// units above and below, so 2.8 to either side.
struct Sighted {
    engine::host::FrameHost host{{.systems = engine::host::Systems::None}};
    engine::Runtime& runtime = host.runtime();
    engine::Scene& scene = runtime.CreateScene("Test");
    SkeletonData data;
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    engine::render::Camera& camera = cameraObject.AddComponent<engine::render::Camera>();

    struct Walker {
        GameObject* root;
        GameObject* leg;
        SkeletonAnimation* animation;
        float legAngle() const { return leg->transform().localRotation(); }
    };

    Sighted() {
        cameraObject.transform().SetPosition(Vec3{0, 0, -10});
        camera.orthographicSize = 5;
        data.parts = {"Leg"};
        data.animations.push_back(
            Named("Walk", 1, {Turn("Leg", {{0, -20}, {0.5f, 20}, {1, -20}})}));
        data.Prepare();
    }
    Walker Spawn(const std::string& name, Vec2 at) {
        GameObject& root = scene.CreateObject(name);
        GameObject& leg = scene.CreateObject("Leg", &root);
        root.transform().SetPosition(at);
        return {&root, &leg, &Attach(root, data, "Walk")};
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step(0.02f);
    }
};

struct Sighting {
    const char* name;
    Vec2 at;
    bool cameraOn;
    Vec2 secondCamera;  // another camera there, unless it is the origin
    bool posed;
};

class RigSighting : public ::testing::TestWithParam<Sighting> {};

TEST_P(RigSighting, OnlyARigSomeCameraCanSeeIsPosed) {
    const Sighting& row = GetParam();
    Sighted world;
    world.camera.SetEnabled(row.cameraOn);
    if (row.secondCamera != Vec2{0, 0}) {
        GameObject& other = world.scene.CreateObject("Second Camera");
        other.transform().SetPosition(Vec3{row.secondCamera.x, row.secondCamera.y, -10});
        other.AddComponent<engine::render::Camera>();
    }
    auto walker = world.Spawn("Zombie", row.at);
    world.Run(25);  // half a pass: the leg swings to 20 degrees
    EXPECT_NEAR(walker.legAngle(), row.posed ? 20 : 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Views, RigSighting,
    ::testing::Values(Sighting{"InView", {1, 4}, true, {}, true},
                      // Past the view's edge, within a quarter of its height of it.
                      Sighting{"JustOutside", {5, -7}, true, {}, true},
                      Sighting{"FarOutside", {8, 0}, true, {}, false},
                      Sighting{"FarOutsideWithNoCamera", {8, 0}, false, {}, true},
                      Sighting{"SeenByAnotherCamera", {40, 0}, true, {40, 3}, true}),
    test::RowName{});

TEST(RigSightingOverTime, ARigComingIntoViewShowsWhereItsClocksHaveGot) {
    Sighted world;
    auto seen = world.Spawn("Seen", {0, 0});
    auto away = world.Spawn("Away", {30, 0});
    int seenPasses = 0, awayPasses = 0;
    seen.animation->state().Complete.Add([&](const engine::anim::TrackEntry&) { ++seenPasses; });
    away.animation->state().Complete.Add([&](const engine::anim::TrackEntry&) { ++awayPasses; });
    world.Run(80);  // 1.6 s: a pass and a bit
    EXPECT_EQ(awayPasses, 1) << "a rig out of view keeps its clocks and its events";
    EXPECT_EQ(seenPasses, awayPasses);
    EXPECT_EQ(away.legAngle(), 0) << "not posed while nobody sees it";

    away.root->transform().SetPosition(Vec2{1, 0});
    world.Run(1);
    EXPECT_NEAR(seen.legAngle(), 10.4f, 1e-2f);  // 1.62 s: 0.12 s past the middle key
    EXPECT_FLOAT_EQ(away.legAngle(), seen.legAngle());

    away.root->transform().SetPosition(Vec2{30, 0});
    world.Run(10);
    EXPECT_NEAR(away.legAngle(), 10.4f, 1e-2f) << "the last pose stays while nobody sees it";
}

TEST(SkeletonDataChecks, RefuseBrokenRigs) {
    struct Row {
        const char* what;
        std::function<void(SkeletonData&)> spoil;
        const char* message;
    };
    std::vector<Row> rows = {
        {"unknown part", [](SkeletonData& d) { d.animations[0].parts[0].part = "Wing"; },
         "moves 'Wing', which is not a part"},
        {"keys out of order",
         [](SkeletonData& d) { d.animations[0].parts[0].rotation[1].time = -1; },
         "Animations/Test.json: animation 'Walk' part 'Body' rotation keys are not in time order"},
        {"twice the same name", [](SkeletonData& d) { d.animations.push_back(d.animations[0]); },
         "is there twice"},
        {"no name", [](SkeletonData& d) { d.animations[0].name.clear(); }, "has no name"},
    };
    for (auto& row : rows) {
        SkeletonData d;
        d.parts = {"Body"};
        d.animations.push_back(Named("Walk", 0, {Turn("Body", {{0, 0}, {0.6f, 5}})}));
        d.Prepare();
        EXPECT_FLOAT_EQ(d.animations[0].duration, 0.6f) << "a duration of 0 reaches the last key";
        row.spoil(d);
        try {
            d.Prepare("Animations/Test.json");
            ADD_FAILURE() << row.what << " was taken";
        } catch (const engine::content::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos)
                << row.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("Animations/Test.json"), std::string::npos);
        }
    }
}

}  // namespace
