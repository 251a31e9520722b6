/*
 * Turns rectangles, quads and triangles into SDL renderer calls. Engine textures go through
 * DrawTriangles, which picks a reduced level, and Upload, which keeps an SDL copy for that texture
 * id and level until EndFrame finds it idle. Submit comes last, converting colours and flipping
 * rows. BeginFrame has to come before drawing, since the flip uses its height and the cache its
 * frame number.
 */
#include "engine/render/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace engine::render {

namespace {

// Rounds to the nearest byte and clamps, so 0.5 becomes 128 and values beyond 1 stay at 255.
SDL_Color ToSdl(Color c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Two triangles sharing the diagonal from corner 0 to corner 2, for corners given in order around
// the quad.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

Graphics::Graphics(SDL_Renderer* renderer) : _renderer(renderer) {}

// The renderer is borrowed and must outlive this object, as SDL frees a renderer's textures along
// with it.
Graphics::~Graphics() {
    for (auto& [key, entry] : _cache)
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
}

void Graphics::BeginFrame(int width, int height) {
    _width = width;
    _height = height;
    _drawCalls = 0;
    ++_frame;
    SetClip(std::nullopt);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void Graphics::EndFrame() {
    // Textures unused for ten seconds' worth of frames give their memory back.
    if (_frame % 120 != 0)
        return;
    // An entry goes at the first sweep that finds it idle for over 600 frames: one last used in
    // frame 120 survives frame 720 and goes in frame 840.
    for (auto it = _cache.begin(); it != _cache.end();) {
        if (_frame - it->second.lastUsed > 600) {
            SDL_DestroyTexture(it->second.texture);
            it = _cache.erase(it);
        } else {
            ++it;
        }
    }
}

void Graphics::Clear(Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    // SDL_RenderClear ignores the clip rectangle, so a clipped clear is a fill. Blending is off
    // meanwhile so that a translucent colour replaces what is there instead of mixing with it.
    if (_clip) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        FillRect(*_clip, color);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    } else {
        SDL_RenderClear(_renderer);
    }
}

void Graphics::FillRect(Rect screen, Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r{screen.x, static_cast<float>(_height) - screen.yMax(), screen.width, screen.height};
    SDL_RenderFillRectF(_renderer, &r);
    ++_drawCalls;
}

void Graphics::SetClip(std::optional<Rect> screen) {
    _clip = screen;
    if (!screen) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // Rounds outwards so that partly covered pixels stay drawable: at height 100, y from 10.5 to
    // 20.5 gives rows 79 up to 90.
    int x0 = static_cast<int>(std::floor(screen->x));
    int x1 = static_cast<int>(std::ceil(screen->xMax()));
    int top = static_cast<int>(std::floor(_height - screen->yMax()));
    int bottom = static_cast<int>(std::ceil(_height - screen->y));
    SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(_renderer, &r);
}

SDL_Texture* Graphics::Upload(const Texture& texture, int level) {
    // Eight keys per texture id, so the level has to stay below 8 or it would run into the next
    // id's entries.
    std::uint64_t key = texture.id() * 8 + static_cast<std::uint64_t>(level);
    Cached& entry = _cache[key];
    entry.lastUsed = _frame;
    if (entry.texture && entry.version == texture.version())
        return entry.texture;
    const Texture& image = texture.Level(level);
    // A copy of unchanged size is refilled in place; SDL textures can't be resized, so another
    // size needs a new one.
    if (entry.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h);
        if (w != image.width() || h != image.height()) {
            SDL_DestroyTexture(entry.texture);
            entry.texture = nullptr;
        }
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
        if (!entry.texture) {
            log::Error("Cannot create a texture: {0}", SDL_GetError());
            // Drops the empty entry, so the next draw tries again and EndFrame meets no entry
            // without a texture.
            _cache.erase(key);
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(entry.texture, nullptr, image.pixels().data(), image.width() * 4);
    entry.version = texture.version();
    return entry.texture;
}

void Graphics::Submit(SDL_Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) {
    std::vector<SDL_Vertex> out(vertices.size());
    float h = static_cast<float>(_height);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        out[i].position = {v.position.x, h - v.position.y};
        out[i].color = ToSdl(v.color);
        out[i].tex_coord = {v.uv.x, v.uv.y};
    }
    SDL_RenderGeometry(_renderer, texture, out.data(), static_cast<int>(out.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++_drawCalls;
}

void Graphics::DrawQuad(const Texture* texture, const Vec2 (&corners)[4], Rect uv, Color color) {
    if (color.a <= 0)
        return;
    float scale = 1.0f;
    if (texture) {
        // On-screen size of a texel along the two edges; the smaller one decides.
        float texW = uv.width * texture->width(), texH = uv.height * texture->height();
        float sx = texW > 0 ? (corners[1] - corners[0]).Length() / std::fabs(texW) : 1.0f;
        float sy = texH > 0 ? (corners[3] - corners[0]).Length() / std::fabs(texH) : 1.0f;
        // A region of 100 by 100 texels drawn 20 by 50 pixels gives 0.2 and 0.5; taking 0.2 keeps
        // the tighter edge from shimmering.
        scale = std::min(sx, sy);
    }
    Vertex v[4] = {
        {corners[0], color, {uv.x, uv.yMax()}},
        {corners[1], color, {uv.xMax(), uv.yMax()}},
        {corners[2], color, {uv.xMax(), uv.y}},
        {corners[3], color, {uv.x, uv.y}},
    };
    DrawTriangles(texture, v, kQuadIndices, scale);
}

void Graphics::DrawQuad(SDL_Texture* texture, const Vec2 (&corners)[4], Rect uv, Color color) {
    if (color.a <= 0)
        return;
    Vertex v[4] = {
        {corners[0], color, {uv.x, uv.yMax()}},
        {corners[1], color, {uv.xMax(), uv.yMax()}},
        {corners[2], color, {uv.xMax(), uv.y}},
        {corners[3], color, {uv.x, uv.y}},
    };
    Submit(texture, v, kQuadIndices);
}

void Graphics::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices, float texelScale) {
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        // Bilinear filtering holds up to halving; beyond that a halved copy looks cleaner.
        int level = 0;
        float s = texelScale;
        // A scale of 0.2 becomes 0.4, then 0.8, and so picks level 2, if the texture has that
        // many.
        while (s < 0.5f && level + 1 < texture->levelCount()) {
            s *= 2;
            ++level;
        }
        sdlTexture = Upload(*texture, level);
        if (!sdlTexture)
            return;
    }
    Submit(sdlTexture, vertices, indices);
}

}  // namespace engine::render
