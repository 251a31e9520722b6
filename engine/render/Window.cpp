/*
 * Opens the SDL window and renderer and answers questions about their size and density. Create
 * works in a fixed order, since hints must be set before the driver or renderer that reads them is
 * made. When video, the window or the renderer cannot be had, it fills the error string and
 * returns null. The size and density queries ask SDL afresh on each call, so they follow a resize
 * or a move to another display.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string_view>

#include "engine/core/Log.h"

namespace engine::render {

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string& error) {
    // Headless always means the offscreen driver, whatever the environment says.
    if (options.headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    // Made only once SDL video is up, because the destructor quits that subsystem; from here on an
    // early return releases whatever exists through it.
    std::unique_ptr<Window> w(new Window());
    w->_headless = options.headless;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.headless)
        flags |= SDL_WINDOW_HIDDEN;
    else
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    w->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!w->_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // With no display (the offscreen driver) a GPU renderer buys nothing; the software one
    // draws straight into the window's pixels, without loading a GL stack to back them.
    bool offscreen = std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver()
                                                                  : "") == "offscreen";
    Uint32 rendererFlags = SDL_RENDERER_TARGETTEXTURE;
    if (options.headless || offscreen) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        rendererFlags |= SDL_RENDERER_SOFTWARE;
    } else {
        // Hints outlive a window, so a value left by an earlier headless one is cleared here.
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        rendererFlags |= SDL_RENDERER_ACCELERATED;
        if (options.vsync)
            rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    }
    w->_renderer = SDL_CreateRenderer(w->_window, -1, rendererFlags);
    // A second try without acceleration or vsync; a headless window has already asked for the
    // software renderer.
    if (!w->_renderer && !options.headless)
        w->_renderer =
            SDL_CreateRenderer(w->_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!w->_renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    return w;
}

// The renderer goes before the window it draws into; either may be null after a failed Create.
Window::~Window() {
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::rendererName() const {
    SDL_RendererInfo info;
    if (!_renderer || SDL_GetRendererInfo(_renderer, &info) != 0)
        return {};
    return info.name;
}

bool Window::SetVSync(bool on) {
    if (!_renderer || SDL_RenderSetVSync(_renderer, on ? 1 : 0) != 0) {
        log::ErrorOnce("Cannot turn vertical synchronisation {0}: {1}", on ? "on" : "off",
                       SDL_GetError());
        return false;
    }
    return true;
}

void Window::PixelSize(int& width, int& height) const {
    width = height = 0;
    if (_renderer)
        SDL_GetRendererOutputSize(_renderer, &width, &height);
}

Vec2 Window::PointsToPixels(Vec2 points) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    PixelSize(pw, ph);
    // A window without a size would mean dividing by zero, so the position passes through
    // unscaled.
    if (ww <= 0 || wh <= 0)
        return points;
    // With a 540 x 960 window and a 1080 x 1920 drawable, point (100, 50) becomes pixel (200,
    // 100).
    return {points.x * pw / ww, points.y * ph / wh};
}

float Window::dpi() const {
    float ddpi = 0;
    int index = _window ? SDL_GetWindowDisplayIndex(_window) : -1;
    // Uses the diagonal DPI; 96 is the fallback when the display is unknown or reports no density.
    if (index >= 0 && SDL_GetDisplayDPI(index, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        return ddpi;
    return 96.0f;
}

}  // namespace engine::render
