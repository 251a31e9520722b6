/*
 * Holds pixels in memory, whether filled directly, decoded from a PNG or painted on first access,
 * and derives smaller versions of them. The pixel accessors go through EnsurePainted, so a
 * deferred painting runs once, just before its result is needed. Code that edits the pixels calls
 * MarkChanged afterwards; the raised version is what makes Level throw away its cached reductions.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>

namespace engine::render {

namespace {
// Ids start at 1, and the atomic counter keeps them distinct across threads.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Texture::Texture(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)), _id(NextId()) {
    _pixels.resize(static_cast<size_t>(_width) * _height);
}

Texture::Texture(int width, int height, Painter paint)
    : _width(std::max(1, width)),
      _height(std::max(1, height)),
      _id(NextId()),
      _paint(std::move(paint)) {}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    // RGBA32 means bytes in the order R, G, B, A on any machine, which lets rows be copied
    // straight into Rgba.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    auto& px = texture->MutablePixels();
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond four bytes per pixel.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy_n(reinterpret_cast<const Rgba*>(row), rgba->w, px.begin() + y * rgba->w);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->MarkChanged();
    return texture;
}

void Texture::EnsurePainted() const {
    if (!_paint)
        return;
    // Taken out first: the painter writes through MutablePixels, which comes back here.
    Painter paint = std::move(_paint);
    // The guard above must see no painter on the nested call, or painting would recurse; the move
    // alone need not leave it empty.
    _paint = nullptr;
    _pixels.assign(static_cast<size_t>(_width) * _height, Rgba{});
    paint(const_cast<Texture&>(*this));
}

const std::vector<Rgba>& Texture::pixels() const {
    EnsurePainted();
    return _pixels;
}

Rgba Texture::At(int x, int y) const {
    EnsurePainted();
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return {};
    return _pixels[static_cast<size_t>(y) * _width + x];
}

std::vector<Rgba>& Texture::MutablePixels() {
    EnsurePainted();
    return _pixels;
}

void Texture::MarkChanged() {
    ++_version;
}

int Texture::levelCount() const {
    int levels = 1;
    int w = _width, h = _height;
    // Halving goes on while both sides stay at least 8, up to four levels: 100 x 20 gives 50 x 10
    // and stops there, as 5 is too small, so 2 levels.
    while (w / 2 >= 8 && h / 2 >= 8 && levels < 4) {
        w /= 2;
        h /= 2;
        ++levels;
    }
    return levels;
}

const Texture& Texture::Level(int level) const {
    level = std::clamp(level, 0, levelCount() - 1);
    if (level == 0)
        return *this;
    // Once the pixels have changed, references to reduced levels from earlier calls die here.
    if (_levelsVersion != _version) {
        _levels.clear();
        _levelsVersion = _version;
    }
    // Levels are built on demand, each from the one before it, so asking for 3 also makes 1 and 2.
    while (static_cast<int>(_levels.size()) < level) {
        const Texture& src = _levels.empty() ? *this : *_levels.back();
        const auto& sp = src.pixels();
        auto half =
            std::make_unique<Texture>(std::max(1, src._width / 2), std::max(1, src._height / 2));
        for (int y = 0; y < half->_height; ++y) {
            for (int x = 0; x < half->_width; ++x) {
                float r = 0, g = 0, b = 0, a = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        int sx = std::min(src._width - 1, x * 2 + dx);
                        int sy = std::min(src._height - 1, y * 2 + dy);
                        const Rgba& p = sp[static_cast<size_t>(sy) * src._width + sx];
                        // Colours are weighted by alpha so clear pixels do not tint the edges: one
                        // opaque red and three transparent pixels give full red with alpha 64.
                        float w = p.a / 255.0f;
                        r += p.r * w;
                        g += p.g * w;
                        b += p.b * w;
                        a += w;
                    }
                }
                Rgba& out = half->_pixels[static_cast<size_t>(y) * half->_width + x];
                if (a > 0) {
                    out.r = static_cast<std::uint8_t>(std::clamp(r / a + 0.5f, 0.0f, 255.0f));
                    out.g = static_cast<std::uint8_t>(std::clamp(g / a + 0.5f, 0.0f, 255.0f));
                    out.b = static_cast<std::uint8_t>(std::clamp(b / a + 0.5f, 0.0f, 255.0f));
                }
                out.a =
                    static_cast<std::uint8_t>(std::clamp(a / 4.0f * 255.0f + 0.5f, 0.0f, 255.0f));
            }
        }
        _levels.push_back(std::move(half));
    }
    return *_levels[static_cast<size_t>(level) - 1];
}

}  // namespace engine::render
