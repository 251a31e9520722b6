#pragma once
// Looking at a drawn frame: where a world point lands in the window, the colour drawn on a
// bar at a share of its width, and the frame saved as a picture to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "support/TestFolder.h"

namespace game_test {

/// Window pixel (from the top-left) of a world point through `camera`, in a window `height`
/// pixels high.
inline engine::Vec2 OnScreen(const engine::render::Camera& camera, engine::Vec3 world, int height) {
    engine::Vec3 s = camera.WorldToScreenPoint(world);
    return {s.x, static_cast<float>(height) - s.y};
}

/// The colour drawn at a world point.
inline engine::Color PixelAt(engine::render::Renderer& renderer,
                             const engine::render::Camera& camera, engine::Vec3 world, int height) {
    engine::Vec2 px = OnScreen(camera, world, height);
    return renderer.ReadPixel(static_cast<int>(px.x), static_cast<int>(px.y));
}

/// The colour drawn on a world-space rectangle (a bar's fill) at `along` of its width from
/// its left edge and `up` of its height from its lower edge.
inline engine::Color BarPixel(engine::render::Renderer& renderer,
                              const engine::render::Camera& camera, engine::ui::RectTransform& bar,
                              float along, float up, int height) {
    engine::Vec3 corners[4];
    bar.GetWorldCorners(corners);
    engine::Vec3 w = corners[0] + (corners[3] - corners[0]) * along;
    w.y = corners[0].y + (corners[1].y - corners[0].y) * up;
    return PixelAt(renderer, camera, w, height);
}

/// Draws the frame and saves it as `name`.png in a folder of the test's own (returned, for
/// the test to remove), and also into $SIEGE_SCREENSHOT_DIR when that is set.
inline std::filesystem::path SaveScreenshot(engine::render::Renderer& renderer,
                                            engine::Runtime& runtime, const std::string& name) {
    renderer.DrawFrame(runtime);
    auto folder = test::FolderForThisTest(name);
    auto png = folder / (name + ".png");
    EXPECT_TRUE(renderer.SaveScreenshot(png));
    if (const char* keep = std::getenv("SIEGE_SCREENSHOT_DIR"))
        std::filesystem::copy_file(png, std::filesystem::path(keep) / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    return folder;
}

}  // namespace game_test
