#pragma once
// Facts about the screen the game draws on: its size in pixels, its orientation and the
// safe area (the part not covered by notches or rounded corners). The renderer keeps them
// up to date; without a renderer (tests, simulation) they hold what was set.
//
// Screen coordinates have their origin at the lower-left corner with y upwards; window
// pixels (mouse, touch, the input script) have theirs at the top-left with y downwards.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine::render {

enum class ScreenOrientation { Portrait = 1, LandscapeLeft = 3 };

class Screen : public FrameSystem {
public:
    explicit Screen(int width = 540, int height = 960) { SetSize(width, height); }

    /// The screen of a runtime, which the frame host always makes; a runtime without one is
    /// a programmer error.
    static const Screen& Of(const Runtime& runtime) { return runtime.System<Screen>(); }

    int width() const { return _width; }
    int height() const { return _height; }
    Vec2 size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    /// Called by the renderer when the window's size changes (at least 1 x 1).
    void SetSize(int width, int height);

    /// Portrait when the screen is at least as tall as it is wide.
    ScreenOrientation orientation() const {
        return _height >= _width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    }
    /// Dots per inch, as far as the display tells (96 when it does not).
    float dpi() const { return _dpi; }
    void SetDpi(float dpi) { _dpi = dpi > 0 ? dpi : 96.0f; }

    /// The safe area in screen coordinates: the whole screen on the desktop, or the
    /// simulated one, kept inside the screen.
    Rect safeArea() const;
    /// Simulates a safe area given in window pixels (x, y of its top-left corner, width,
    /// height), as `--safe-area X,Y,W,H` does; none restores the whole screen.
    void SetSimulatedSafeArea(std::optional<Rect> windowRect) { _simulated = windowRect; }
    /// Reads "X,Y,W,H" (four numbers, width and height above 0).
    static bool ParseSafeArea(std::string_view text, Rect& out);

    /// Window pixels to screen coordinates and back.
    Vec2 WindowToScreen(Vec2 window) const {
        return {window.x, static_cast<float>(_height) - window.y};
    }
    Vec2 ScreenToWindow(Vec2 screen) const {
        return {screen.x, static_cast<float>(_height) - screen.y};
    }

private:
    int _width = 540;
    int _height = 960;
    float _dpi = 96.0f;
    std::optional<Rect> _simulated;
};

}  // namespace engine::render
