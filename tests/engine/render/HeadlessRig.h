/*
 * Sets up a scene that can be drawn without a visible window, and gives tests the means to compare
 * the resulting pixels. A test makes sprites, attaches them to objects in the rig's scene, calls
 * Frame and then reads pixels, which it compares within a tolerance. The rig owns the host, and
 * its other members point into it.
 */
#pragma once
// A runtime with a headless renderer and one camera, and solid-colour sprites, for tests
// that draw frames and read pixels back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/host/FrameHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace rig {

// The sprite measures w / pixelsPerUnit by h / pixelsPerUnit units, so the defaults give one unit
// square. The caller owns the result and must keep it alive while a renderer points to it.
inline std::unique_ptr<engine::render::Sprite> SolidSprite(engine::Color c, int w = 16, int h = 16,
                                                           float pixelsPerUnit = 16,
                                                           engine::Vec2 pivot = {0.5f, 0.5f}) {
    auto t = std::make_shared<engine::render::Texture>(w, h);
    auto& px = t->MutablePixels();
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128. Channels must lie within 0 to 1, as
    // nothing clamps them.
    auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
    for (auto& p : px) p = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    t->MarkChanged();
    return std::make_unique<engine::render::Sprite>(
        "solid", t, engine::Rect(0, 0, float(w), float(h)), pivot, pixelsPerUnit);
}

/// 200 x 200 pixels; the camera at the origin shows 10 x 10 units (20 pixels a unit). `more`
/// are systems besides the renderer.
struct HeadlessRig {
    // Declared first because the members below are initialised from it.
    engine::host::FrameHost host;
    engine::Runtime& runtime = host.runtime();
    engine::render::Renderer* renderer = &host.renderer();
    engine::render::Camera* camera = nullptr;
    engine::Scene* scene = nullptr;

    explicit HeadlessRig(int width = 200, int height = 200,
                         engine::host::Systems more = engine::host::Systems::None)
        : host({.systems = engine::host::Systems::Renderer | more,
                .seed = 7,
                .window = {.width = width, .height = height}}) {
        scene = &runtime.CreateScene("Test");
        auto& camObject = scene->CreateObject("Camera");
        // The camera looks towards positive z, so from -10 it has sprites at z = 0 in front of it.
        camObject.transform().SetPosition(engine::Vec3{0, 0, -10});
        camera = &camObject.AddComponent<engine::render::Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = engine::Color::Black();
    }

    /// Runs one frame and draws it.
    void Frame(float dt = 1.0f / 60) {
        runtime.Step(dt);
        // A headless renderer does not draw on an ordinary step, so the frame is drawn explicitly,
        // after the step has updated the scene.
        renderer->DrawFrame(runtime);
    }
    // Rows count downwards from the top of the frame, unlike the camera's screen points.
    engine::Color Pixel(int x, int y) { return renderer->ReadPixel(x, y); }
};

// Compares red, green and blue but not alpha. The default tolerance is about five steps of a 0 to
// 255 channel, which leaves room for rounding in blending.
inline ::testing::AssertionResult Near(engine::Color actual, engine::Color expected,
                                       float tolerance = 0.02f) {
    auto close = [&](float a, float b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected ("
           << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

}  // namespace rig
