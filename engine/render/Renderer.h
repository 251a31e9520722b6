#pragma once
// Draws the frame: every active camera in depth order (clearing its viewport, then the
// world drawables sorted by layer, order and height, culled to its view), then the screen
// overlays (screen-space canvases). The frame goes into an off-screen target that is then
// shown, so the last drawn frame can always be read back and saved as a PNG.
//
// Windowed it draws every frame and waits for the display's refresh as the application's
// vSyncCount says. Headless it never waits and draws only the frames a screenshot is due on
// (or every frame when asked), which keeps soak runs fast.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Window.h"

struct SDL_Texture;

namespace engine::render {

class Camera;
class Screen;
class ScreenOverlay;

class Renderer : public FrameSystem {
public:
    /// Takes the window and keeps `screen` to its size; text is looked for under
    /// `assetsRoot`/Fonts first.
    Renderer(std::unique_ptr<Window> window, Screen& screen,
             const std::filesystem::path& assetsRoot = {});
    ~Renderer() override;

    Window& window() const { return *_window; }
    Graphics& graphics() { return *_graphics; }
    TextRenderer& text() { return *_text; }
    SortingLayers& sortingLayers() { return _layers; }
    /// The world's drawing order as of the last drawn frame (back to front).
    const DrawOrder& drawOrder() const { return _order; }

    /// Headless runs draw only when a screenshot is due unless this is set.
    void SetDrawEveryFrame(bool every) { _drawEveryFrame = every; }
    bool drawsEveryFrame() const { return _drawEveryFrame; }

    /// Saves the frame drawn during the frame whose number (`time().frameCount`, the
    /// first frame is 1) is `frame`, drawing it even when headless.
    void ScheduleScreenshot(std::filesystem::path file, long long frame);
    /// Writes the last drawn frame to a PNG file; false (and logged) when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file);
    /// The colour of one pixel of the last drawn frame (window pixels, from the top-left).
    Color ReadPixel(int x, int y);
    /// Whether anything was drawn yet, and the frame number of the last drawn frame.
    bool hasFrame() const { return _lastDrawnFrame > 0; }
    long long lastDrawnFrame() const { return _lastDrawnFrame; }

    /// Draws now, whatever the schedule (tests; also used by OnDraw).
    void DrawFrame(Runtime& runtime);
    /// The work of a frame before any pixel: finds the cameras, the world drawables and the
    /// overlays through the runtime's lookups and puts each in drawing order. DrawFrame
    /// begins with it; benchmarks call it alone.
    void PrepareFrame(const Runtime& runtime);

    void OnFrameBegin(Runtime& runtime) override;
    void OnDraw(Runtime& runtime) override;

private:
    void UpdateScreen();
    void FollowVSync(Runtime& runtime);
    bool EnsureTarget(int width, int height);

    std::unique_ptr<Window> _window;
    Screen& _screen;
    std::unique_ptr<TextRenderer> _text;
    std::unique_ptr<Graphics> _graphics;
    SortingLayers _layers;
    DrawOrder _order;
    std::vector<Camera*> _cameras;
    std::vector<ScreenOverlay*> _overlays;
    struct OverlayPlace {
        int order;
        std::uint64_t made;
        ScreenOverlay* overlay;
    };
    std::vector<OverlayPlace> _overlayOrder;
    SDL_Texture* _target = nullptr;
    int _targetWidth = 0;
    int _targetHeight = 0;
    bool _drawEveryFrame = true;
    int _vsyncApplied = -1;  // the setting last given to the renderer; -1 before the first
    long long _lastDrawnFrame = 0;
    struct Scheduled {
        std::filesystem::path file;
        long long frame;
    };
    std::vector<Scheduled> _screenshots;
};

}  // namespace engine::render
