#pragma once
// The SDL window and renderer the game draws into. Windowed: a resizable, high-DPI aware
// window with an accelerated renderer (software when none is available). Headless: SDL's
// offscreen video driver with the software renderer, so it runs with no display at all.
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine::render {

struct WindowOptions {
    int width = 540;
    int height = 960;
    bool headless = false;
    std::string title{};  // the application's (AppIdentity::title)
    bool vsync = true;
};

class Window {
public:
    /// Opens the window; null with `error` set when SDL cannot.
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool headless() const { return _headless; }
    SDL_Window* sdlWindow() const { return _window; }
    SDL_Renderer* sdlRenderer() const { return _renderer; }
    /// Name of the SDL renderer in use ("software", "opengl", ...).
    std::string rendererName() const;
    /// Makes presenting a frame wait for the display's refresh, or not; false (and logged
    /// once) when the renderer refuses.
    bool SetVSync(bool on);

    /// The drawable size in pixels (larger than the window's size on high-DPI screens).
    void PixelSize(int& width, int& height) const;
    /// Converts a position from an SDL mouse event (window points) into window pixels.
    Vec2 PointsToPixels(Vec2 points) const;
    float dpi() const;

private:
    Window() = default;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _headless = false;
};

}  // namespace engine::render
