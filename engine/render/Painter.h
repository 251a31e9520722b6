#pragma once
// Paints smooth shapes into a texture: circles, ellipses, rounded boxes, thick lines,
// polygons and rings, each with an anti-aliased edge, an optional outline and a vertical
// gradient. Coordinates are texels with the origin at the lower-left corner, y upwards.
// The procedural art of the game is drawn with it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine::render {

/// How a shape is filled.
struct Paint {
    Color bottom{1, 1, 1, 1};
    Color top{1, 1, 1, 1};  // the gradient runs from bottom to top across the shape
    float outline = 0;      // width in texels of a band inside the edge
    Color outlineColor{0, 0, 0, 1};
    bool erase = false;  // cuts the shape out of what is there instead of painting

    static Paint Flat(Color c) { return {c, c}; }
    static Paint Gradient(Color bottom, Color top) { return {bottom, top}; }
    static Paint Eraser() {
        Paint p;
        p.erase = true;
        return p;
    }
    Paint Outlined(float width, Color color) const {
        Paint p = *this;
        p.outline = width;
        p.outlineColor = color;
        return p;
    }
};

class Painter {
public:
    /// Paints over `target`; the result is written back by Finish (or the destructor).
    explicit Painter(Texture& target);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }

    void Circle(Vec2 centre, float radius, const Paint& paint);
    void Ellipse(Vec2 centre, Vec2 radii, const Paint& paint);
    void Box(Rect box, float cornerRadius, const Paint& paint);
    /// A line of the given width with round ends.
    void Line(Vec2 from, Vec2 to, float width, const Paint& paint);
    /// Any simple polygon (points in order, either direction).
    void Polygon(const std::vector<Vec2>& points, const Paint& paint);
    void Ring(Vec2 centre, float radius, float width, const Paint& paint);
    /// A blurred ellipse fading out over `softness` (a fraction of the radii): shadows, glows.
    void SoftEllipse(Vec2 centre, Vec2 radii, Color color, float softness);
    /// Small round spots spread over `area` from a fixed seed; they wrap around the texture's
    /// edges when `wrap` is set, so a tiled texture shows no seams.
    void Speckles(Rect area, int count, float minRadius, float maxRadius, Color color,
                  std::uint32_t seed, bool wrap = false);
    /// A shape given by its signed distance (negative inside, in texels) within `bounds`.
    void Shape(Rect bounds, const std::function<float(Vec2)>& distance, const Paint& paint);

    /// Writes the painting into the texture.
    void Finish();

private:
    void Blend(int x, int y, Color c, float coverage, bool erase);

    Texture* _target;
    int _width;
    int _height;
    std::vector<float> _rgba;  // premultiplied, rows from the bottom
    bool _finished = false;
};

}  // namespace engine::render
