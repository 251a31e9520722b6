/*
 * Checks the orthographic camera's mapping between world units and screen pixels, and the choice
 * of the main camera. The tests build a fresh rig, set the camera's public fields and transform
 * directly, then read the mapping back with no frame stepped in between. Screen points have their
 * origin at the lower left, with y running upwards and z measuring distance in front of the
 * camera.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/host/FrameHost.h"
#include "engine/render/Screen.h"

using namespace engine;
using namespace engine::render;

namespace {

struct CameraRig {
    // Members are initialised in declaration order, so the host must stay first: the references
    // below are taken from it.
    engine::host::FrameHost host{
        {.systems = engine::host::Systems::None, .window = {.width = 540, .height = 960}}};
    Runtime& runtime = host.runtime();
    Screen& screen = host.screen();
    Scene& scene = runtime.CreateScene("Test");
    Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();
};

}  // namespace

TEST(Camera, MapsItsViewOntoTheViewport) {
    CameraRig r;
    r.camera.orthographicSize = 8;  // 16 units tall on 960 pixels: 60 pixels a unit
    r.camera.transform().SetPosition(Vec3{3, -2, -10});
    EXPECT_FLOAT_EQ(r.camera.pixelsPerUnit(), 60);
    Vec3 centre = r.camera.WorldToScreenPoint({3, -2, 0});
    EXPECT_FLOAT_EQ(centre.x, 270);
    EXPECT_FLOAT_EQ(centre.y, 480);
    EXPECT_FLOAT_EQ(centre.z, 10);  // in front of the camera
    // 540 pixels at 60 a unit are 9 units, so the view reaches 4.5 units sideways and 8 down: this
    // is its lower-left corner, pixel (0, 0).
    Vec3 corner = r.camera.WorldToScreenPoint({3 - 4.5f, -2 - 8, 0});
    EXPECT_NEAR(corner.x, 0, 1e-3);
    EXPECT_NEAR(corner.y, 0, 1e-3);
    Rect view = r.camera.WorldView();
    // The left edge is 3 - 4.5 = -1.5 and the top is -2 + 8 = 6.
    EXPECT_NEAR(view.x, -1.5f, 1e-4);
    EXPECT_NEAR(view.yMax(), 6, 1e-4);
}

TEST(Camera, ScreenToWorldRoundTrips) {
    struct Row {
        Vec3 position;
        float size;
        float rotation;
        Rect viewport;
    };
    const Row rows[] = {
        {{0, 0, -10}, 5, 0, {0, 0, 1, 1}},
        {{12.5f, -7, -10}, 9, 0, {0, 0, 1, 1}},
        {{1, 2, -3}, 2.5f, 30, {0, 0, 1, 1}},
        {{-4, 4, -10}, 6, -90, {0.25f, 0.5f, 0.5f, 0.5f}},
    };
    const Vec3 screenPoints[] = {{0, 0, 0}, {540, 960, 0}, {123.5f, 701.25f, 4}, {270, 480, 10}};
    for (const Row& row : rows) {
        CameraRig r;
        r.camera.transform().SetPosition(row.position);
        r.camera.transform().SetRotation(row.rotation);
        r.camera.orthographicSize = row.size;
        r.camera.viewportRect = row.viewport;
        for (Vec3 s : screenPoints) {
            Vec3 world = r.camera.ScreenToWorldPoint(s);
            Vec3 back = r.camera.WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, s.x, 1e-2) << row.size << " " << row.rotation;
            EXPECT_NEAR(back.y, s.y, 1e-2);
            // Depth is added to the camera's own z: from z = -3, a screen depth of 4 gives world z
            // = 1.
            EXPECT_NEAR(world.z, row.position.z + s.z, 1e-4);
        }
        // The viewport's centre is where the camera looks.
        Rect px = r.camera.pixelRect();
        // For the last row the viewport is 270 x 480 pixels starting at (135, 480), so its centre
        // is (270, 720), not the screen's.
        Vec3 middle = r.camera.ScreenToWorldPoint({px.Center(), 0});
        EXPECT_NEAR(middle.x, row.position.x, 1e-3);
        EXPECT_NEAR(middle.y, row.position.y, 1e-3);
    }
}

TEST(Camera, FollowsTheScreenSize) {
    CameraRig r;
    r.camera.orthographicSize = 5;
    r.screen.SetSize(1080, 1920);
    // 1920 pixels over 2 * 5 units is 192; the aspect is 1080 / 1920.
    EXPECT_FLOAT_EQ(r.camera.pixelsPerUnit(), 192);
    EXPECT_FLOAT_EQ(r.camera.aspect(), 0.5625f);
}

TEST(Camera, MainIsTheTaggedOneElseTheLowestDepth) {
    CameraRig r;
    auto& other = r.scene.CreateObject("Other").AddComponent<Camera>();
    other.depth = -1;
    // Nothing is tagged yet, so depth -1 wins.
    EXPECT_EQ(Camera::Main(r.runtime), &other);
    r.camera.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(r.runtime), &r.camera);
    // The tag counts only while its object is active, so the choice falls back to depth.
    r.camera.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(r.runtime), &other);
    other.SetEnabled(false);
    EXPECT_EQ(Camera::Main(r.runtime), nullptr);
}
