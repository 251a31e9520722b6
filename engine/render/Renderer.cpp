#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/SortingGroup.h"

namespace engine::render {

namespace {

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

// An SDL stream that appends whatever is written to a string, so that a PNG is made in memory
// and then written as a whole file like every other file the game writes.
SDL_RWops* AppendTo(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw)
        return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // Only the end can be asked for: the bytes are appended, never written over.
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        if (offset != 0 || whence == RW_SEEK_SET)
            return SDL_SetError("a screenshot in memory is written from start to end");
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

Renderer::Renderer(std::unique_ptr<Window> window, Screen& screen,
                   const std::filesystem::path& assetsRoot)
    : _window(std::move(window)),
      _screen(screen),
      _text(std::make_unique<TextRenderer>(assetsRoot)),
      _graphics(std::make_unique<Graphics>(_window->sdlRenderer())),
      _drawEveryFrame(!_window->headless()) {
    UpdateScreen();
}

Renderer::~Renderer() {
    // Textures belong to the SDL renderer, which the window destroys last.
    _graphics.reset();
    _text.reset();
    if (_target)
        SDL_DestroyTexture(_target);
}

void Renderer::UpdateScreen() {
    int w = 0, h = 0;
    _window->PixelSize(w, h);
    if (w > 0 && h > 0)
        _screen.SetSize(w, h);
    _screen.SetDpi(_window->dpi());
}

void Renderer::OnFrameBegin(Runtime& runtime) {
    UpdateScreen();
    FollowVSync(runtime);
}

void Renderer::FollowVSync(Runtime& runtime) {
    // A headless run has no display to wait for; its renderer would only pretend to.
    int wanted = !_window->headless() && runtime.app().vSyncCount > 0 ? 1 : 0;
    if (wanted == _vsyncApplied)
        return;
    // Not asked again every frame when the renderer refuses.
    _window->SetVSync(wanted == 1);
    _vsyncApplied = wanted;
}

void Renderer::ScheduleScreenshot(std::filesystem::path file, long long frame) {
    _screenshots.push_back({std::move(file), frame});
}

bool Renderer::EnsureTarget(int width, int height) {
    if (_target && width == _targetWidth && height == _targetHeight)
        return true;
    if (_target)
        SDL_DestroyTexture(_target);
    _target = SDL_CreateTexture(_window->sdlRenderer(), SDL_PIXELFORMAT_RGBA32,
                                SDL_TEXTUREACCESS_TARGET, width, height);
    _targetWidth = width;
    _targetHeight = height;
    if (!_target) {
        log::Error("Cannot create the frame target: {0}", SDL_GetError());
        return false;
    }
    return true;
}

void Renderer::OnDraw(Runtime& runtime) {
    long long frame = runtime.time().frameCount;
    bool due = std::any_of(_screenshots.begin(), _screenshots.end(),
                           [&](auto& s) { return s.frame == frame; });
    if (_drawEveryFrame || due)
        DrawFrame(runtime);
    for (auto it = _screenshots.begin(); it != _screenshots.end();) {
        if (it->frame == frame) {
            SaveScreenshot(it->file);
            it = _screenshots.erase(it);
        } else {
            ++it;
        }
    }
}

void Renderer::PrepareFrame(const Runtime& runtime) {
    // Everything drawable this frame, from the runtime's lookups by type; the lists keep
    // their room from frame to frame. Equals keep the order they were made in.
    _cameras.clear();
    _overlays.clear();
    for (Camera* cam : runtime.Enabled<Camera>()) _cameras.push_back(cam);
    std::sort(_cameras.begin(), _cameras.end(), [](Camera* a, Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->creationOrder() < b->creationOrder();
    });
    _order.Build(runtime, _layers);
    _overlayOrder.clear();
    runtime.Enabled<ScreenOverlay>().ForEach([&](ScreenOverlay& o, Component& c) {
        if (o.DrawsOnScreen())
            _overlayOrder.push_back({o.overlayOrder(), c.creationOrder(), &o});
    });
    std::sort(_overlayOrder.begin(), _overlayOrder.end(), [](const auto& a, const auto& b) {
        return a.order != b.order ? a.order < b.order : a.made < b.made;
    });
    for (const auto& o : _overlayOrder) _overlays.push_back(o.overlay);
}

void Renderer::DrawFrame(Runtime& runtime) {
    UpdateScreen();
    SDL_Renderer* sdl = _window->sdlRenderer();
    int w = 0, h = 0;
    _window->PixelSize(w, h);
    if (w <= 0 || h <= 0 || !EnsureTarget(w, h))
        return;
    SDL_SetRenderTarget(sdl, _target);
    Graphics& g = *_graphics;
    g.BeginFrame(w, h);
    g.Clear(Color::Black());

    PrepareFrame(runtime);
    std::vector<Camera*>& cameras = _cameras;
    std::vector<ScreenOverlay*>& overlays = _overlays;

    for (Camera* cam : cameras) {
        Rect viewport = cam->pixelRect();
        g.SetClip(viewport);
        if (cam->clearFlags == CameraClearFlags::SolidColor)
            g.Clear(cam->backgroundColor);
        DrawContext ctx{g, *_text, *cam, cam->WorldToScreenMatrix(), cam->pixelsPerUnit()};
        Rect view = cam->WorldView();
        for (Drawable* drawable : _order.drawables()) {
            Rect bounds;
            if (drawable->WorldBounds(bounds) && !Overlaps(bounds, view))
                continue;
            drawable->Draw(ctx);
        }
    }
    g.SetClip(std::nullopt);

    OverlayContext octx{g, *_text, w, h};
    for (ScreenOverlay* o : overlays) {
        o->DrawOverlay(octx);
        g.SetClip(std::nullopt);
    }

    g.EndFrame();
    _text->EndFrame();
    SDL_SetRenderTarget(sdl, nullptr);
    if (!_window->headless()) {
        SDL_RenderCopy(sdl, _target, nullptr, nullptr);
        SDL_RenderPresent(sdl);
    }
    _lastDrawnFrame = std::max(1LL, runtime.time().frameCount);
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    if (!_target) {
        log::Error("No frame has been drawn yet; screenshot {0} not written", file.string());
        return false;
    }
    SDL_Renderer* sdl = _window->sdlRenderer();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, _targetWidth, _targetHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log::Error("Cannot write screenshot {0}: {1}", file.string(), SDL_GetError());
        return false;
    }
    SDL_SetRenderTarget(sdl, _target);
    int read =
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
    SDL_SetRenderTarget(sdl, nullptr);
    bool made = read == 0;
    std::string png;
    if (made) {
        // PNGs keep alpha; a screenshot is opaque.
        auto* px = static_cast<Uint8*>(surface->pixels);
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) px[y * surface->pitch + x * 4 + 3] = 255;
        SDL_RWops* out = AppendTo(png);
        made = out && IMG_SavePNG_RW(surface, out, 1) == 0;
    }
    SDL_FreeSurface(surface);
    if (!made) {
        log::Error("Cannot write screenshot {0}: {1}", file.string(), SDL_GetError());
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (!platform::WriteFileAtomically(file, png, error)) {
        log::Error("Screenshot not written: {0}", error);
        return false;
    }
    return true;
}

Color Renderer::ReadPixel(int x, int y) {
    if (!_target || x < 0 || y < 0 || x >= _targetWidth || y >= _targetHeight)
        return Color::Clear();
    SDL_Renderer* sdl = _window->sdlRenderer();
    Uint8 px[4] = {0, 0, 0, 0};
    SDL_Rect r{x, y, 1, 1};
    SDL_SetRenderTarget(sdl, _target);
    SDL_RenderReadPixels(sdl, &r, SDL_PIXELFORMAT_RGBA32, px, 4);
    SDL_SetRenderTarget(sdl, nullptr);
    return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
}

}  // namespace engine::render
