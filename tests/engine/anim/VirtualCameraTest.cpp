/*
 * Checks how a virtual camera steers the main camera: following with damping, noise, pausing,
 * confinement to bounds and the loss of its target. The fixture sets up a tagged camera, a player
 * and a rig, and the tests move the player or change settings, step 0.02 s frames and read the
 * camera's transform back. The rig never gets a position from the tests; the results are visible
 * on the main camera. The noise curve is also sampled directly, without any scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/VirtualCamera.h"
#include "engine/core/Runtime.h"
#include "engine/host/FrameHost.h"
#include "engine/render/Camera.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::anim::CameraNoise;
using engine::anim::VirtualCamera;

namespace {

// Members are initialised from top to bottom and later ones use earlier ones, so the host must
// stay above the runtime, and the runtime above the scene and its objects.
struct Follow : ::testing::Test {
    engine::host::FrameHost host{{.systems = engine::host::Systems::None}};
    engine::Runtime& runtime = host.runtime();
    engine::Scene& scene = runtime.CreateScene("Gameplay");
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    engine::render::Camera& camera = cameraObject.AddComponent<engine::render::Camera>();
    GameObject& player = scene.CreateObject("Player");
    GameObject& rig = scene.CreateObject("Virtual Camera");
    VirtualCamera& vcam = rig.AddComponent<VirtualCamera>();

    Follow() {
        cameraObject.SetTag("MainCamera");
        // The camera starts at depth -10 and the player moves at depth 0; the expected positions
        // below keep the -10, so following may only change x and y.
        cameraObject.transform().SetPosition(Vec3{0, 0, -10});
        vcam.follow = &player;
        vcam.damping = {0.5f, 0.5f};
        // These amplitudes are multiplied by the gains that the tests set: a gain of 2.5 allows
        // offsets up to 0.5 * 2.5 = 1.25 and a roll up to 5.
        vcam.noise.positionAmplitude = {0.5f, 0.5f};
        vcam.noise.rotationAmplitude = 2;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step(0.02f);
    }
    Vec3 cameraAt() const { return cameraObject.transform().position(); }
};

TEST_F(Follow, StartsOnTheTargetThenFollowsWithDamping) {
    player.transform().SetPosition(Vec3{3, 4, 0});
    Run(1);
    EXPECT_EQ(cameraAt(), (Vec3{3, 4, -10})) << "on the target from the first frame, depth kept";
    player.transform().SetPosition(Vec3{5, 4, 0});
    Run(1);
    float first = cameraAt().x;
    EXPECT_GT(first, 3);
    // With a time constant of 0.5 s, one 0.02 s frame closes about 4 % of the 2 unit gap, which
    // puts x near 3.08.
    EXPECT_LT(first, 3.2f) << "damped: a small step towards the target";
    Run(25);  // one time constant after the move
    // An exponential approach leaves 2 / e, about 0.74, of the gap after 0.5 s, so x is near 4.26.
    // The frame stepped before makes it 0.52 s in truth, a difference of about 0.03 that the
    // tolerance covers.
    EXPECT_NEAR(cameraAt().x, 5 - 2 * std::exp(-1.0f), 0.05f);
    Run(250);
    EXPECT_NEAR(cameraAt().x, 5, 1e-3f);
}

TEST_F(Follow, NoiseAtZeroGainsLeavesTheCameraStill) {
    vcam.noise.amplitudeGain = 0;
    vcam.noise.frequencyGain = 0;
    Run(1);
    Vec3 rest = cameraAt();
    for (int i = 0; i < 50; ++i) {
        Run(1);
        // Compared exactly, since zero gains must add nothing at all, even though the amplitudes
        // set by the fixture are not zero.
        ASSERT_EQ(cameraAt(), rest) << "frame " << i;
        ASSERT_EQ(cameraObject.transform().rotation(), 0);
    }
}

TEST_F(Follow, NoiseWandersWithinItsGainedAmplitudeAndCalmsAtZero) {
    vcam.noise.amplitudeGain = 2.5f;
    vcam.noise.frequencyGain = 2.5f;
    Run(1);
    float widest = 0, widestRoll = 0;
    Vec3 last = cameraAt();
    int moves = 0;
    for (int i = 0; i < 100; ++i) {
        Run(1);
        Vec3 p = cameraAt();
        // The player stays at the origin, so the camera's x and y are the noise offset itself.
        widest = std::max({widest, std::fabs(p.x), std::fabs(p.y)});
        widestRoll = std::max(widestRoll, std::fabs(cameraObject.transform().rotation()));
        if (!(p == last))
            ++moves;
        last = p;
    }
    EXPECT_GT(moves, 90);
    EXPECT_GT(widest, 0.1f);
    EXPECT_LE(widest, 0.5f * 2.5f + 1e-4f);
    EXPECT_LE(widestRoll, 2 * 2.5f + 1e-4f);

    vcam.noise.amplitudeGain = 0;
    vcam.noise.frequencyGain = 0;
    Run(1);
    // One frame without gain brings the exact rest position back, so the noise may not build up in
    // the followed position.
    EXPECT_EQ(cameraAt(), (Vec3{0, 0, -10}));
    EXPECT_EQ(cameraObject.transform().rotation(), 0);
}

TEST_F(Follow, StaysStillWhileTheGameIsPaused) {
    vcam.noise.amplitudeGain = 1;
    vcam.noise.frequencyGain = 1;
    Run(5);
    runtime.SetTimeScale(0);
    Run(1);
    // The resting place is taken one frame after time stops; from then on even a target 4 units
    // away must not pull the camera.
    Vec3 held = cameraAt();
    player.transform().SetPosition(Vec3{4, 0, 0});
    Run(20);
    EXPECT_EQ(cameraAt(), held);
}

TEST_F(Follow, BoundsKeepTheViewInside) {
    camera.orthographicSize = 5;  // 10 high; 540 x 960 makes it 5.625 wide
    vcam.confine = true;
    // Given as left, bottom, width and height, so the area spans -10 to 10 across and -20 to 20
    // upwards. The view's centre must keep half a view from the edges: at most 10 - 2.8125 =
    // 7.1875 in x, at least -20 + 5 = -15 in y.
    vcam.bounds = {-10, -20, 20, 40};
    // Without damping the camera arrives within the single frame that each row runs.
    vcam.damping = {0, 0};
    struct Row {
        Vec3 player;
        Vec2 expected;
    };
    for (Row row : {Row{{0, 0, 0}, {0, 0}}, Row{{30, 0, 0}, {10 - 5.625f / 2, 0}},
                    Row{{0, -100, 0}, {0, -15}}}) {
        player.transform().SetPosition(row.player);
        Run(1);
        EXPECT_NEAR(cameraAt().x, row.expected.x, 1e-3f);
        EXPECT_NEAR(cameraAt().y, row.expected.y, 1e-3f);
    }
    vcam.bounds = {-1, -1, 2, 2};  // smaller than the view: centred on it
    Run(1);
    EXPECT_NEAR(cameraAt().x, 0, 1e-4f);
    EXPECT_NEAR(cameraAt().y, 0, 1e-4f);
}

TEST_F(Follow, ALostTargetLeavesTheViewWhereItWas) {
    player.transform().SetPosition(Vec3{2, 2, 0});
    Run(1);
    player.Destroy();
    Run(3);
    // The pointer has to read as null once the object is gone; the player reference must not be
    // used after this point.
    EXPECT_EQ(vcam.follow, nullptr);
    EXPECT_EQ(cameraAt(), (Vec3{2, 2, -10}));
}

TEST(CameraNoiseCurve, IsSmoothBoundedAndRepeatable) {
    float previous = CameraNoise::Smooth(0, 1);
    EXPECT_EQ(previous, 0) << "0 at every whole point";
    float widest = 0;
    for (int i = 1; i <= 4000; ++i) {
        // 4000 steps of 0.005 cover 0 to 20. A change below 0.05 per step means a slope below 10,
        // which a jump at a whole point would break.
        double x = i * 0.005;
        float v = CameraNoise::Smooth(x, 1);
        EXPECT_LE(std::fabs(v), 1.0f);
        EXPECT_LT(std::fabs(v - previous), 0.05f) << "at " << x;
        EXPECT_EQ(v, CameraNoise::Smooth(x, 1));
        widest = std::max(widest, std::fabs(v));
        previous = v;
    }
    // A curve that stayed at 0 would pass the checks in the loop, so some real movement is asked
    // for as well.
    EXPECT_GT(widest, 0.3f);
    EXPECT_NE(CameraNoise::Smooth(0.5, 1), CameraNoise::Smooth(0.5, 2)) << "channels differ";
}

}  // namespace
