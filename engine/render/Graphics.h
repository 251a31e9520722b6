#pragma once
// The drawing surface of one frame over an SDL renderer. Positions are screen pixels with
// the origin at the lower-left corner and y upwards (the convention of cameras and the UI);
// the flip to SDL's top-down rows happens here.
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

/// A corner of a textured triangle: screen position, colour, texture coordinate (v down).
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

class Graphics {
public:
    explicit Graphics(SDL_Renderer* renderer);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    SDL_Renderer* sdl() const { return _renderer; }

    /// Starts a frame on a target of `width` x `height` pixels.
    void BeginFrame(int width, int height);
    int width() const { return _width; }
    int height() const { return _height; }

    void Clear(Color color);
    /// Fills an axis-aligned screen rectangle.
    void FillRect(Rect screen, Color color);
    /// Limits drawing to an axis-aligned screen rectangle; none lifts the limit.
    void SetClip(std::optional<Rect> screen);
    std::optional<Rect> clip() const { return _clip; }

    /// Draws `texture` (null: plain colour) over a quad. `corners` are the screen positions
    /// of the lower-left, lower-right, upper-right and upper-left corners; `uv` is the texture
    /// region (0..1, v down) that maps onto them. A smaller copy of the texture is chosen
    /// when the quad is much smaller on screen than the region.
    void DrawQuad(const Texture* texture, const Vec2 (&corners)[4], Rect uv, Color color);
    /// The same with an SDL texture (text lines).
    void DrawQuad(SDL_Texture* texture, const Vec2 (&corners)[4], Rect uv, Color color);
    /// Draws triangles of `texture` (null: plain colour); `scale` is the on-screen size of
    /// one texel, which picks the copy of the texture to use.
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices, float texelScale = 1.0f);

    /// Geometry submitted since BeginFrame (for tests and statistics).
    int drawCalls() const { return _drawCalls; }

    /// Releases cached copies of textures that have not been drawn for a while.
    void EndFrame();

private:
    SDL_Texture* Upload(const Texture& texture, int level);
    void Submit(SDL_Texture* texture, std::span<const Vertex> vertices,
                std::span<const int> indices);

    struct Cached {
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
        long long lastUsed = 0;
    };

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Cached> _cache;  // key: texture id * 8 + level
    std::optional<Rect> _clip;
    int _width = 0;
    int _height = 0;
    int _drawCalls = 0;
    long long _frame = 0;
};

}  // namespace engine::render
