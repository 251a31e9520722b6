/*
 * Builds sprites from texture regions and derives their world-space and texture-space rectangles;
 * a pixels-per-unit value that is not positive becomes 100, so size() never divides by zero.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine::render {

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect region, Vec2 pivot,
               float pixelsPerUnit, SpriteBorder border)
    : _name(std::move(name)),
      _texture(std::move(texture)),
      _region(region),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      _border(border) {}

// The texture is copied, not moved, because the rectangle in the same argument list still reads
// its size.
Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, float pixelsPerUnit)
    : Sprite(
          std::move(name), texture,
          Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
          {0.5f, 0.5f}, pixelsPerUnit) {}

Rect Sprite::bounds() const {
    Vec2 s = size();
    // A 2 x 4 unit sprite with pivot (0.5, 0.5) gives {-1, -2, 2, 4}.
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

Rect Sprite::uv() const {
    float w = static_cast<float>(_texture->width());
    float h = static_cast<float>(_texture->height());
    return {_region.x / w, _region.y / h, _region.width / w, _region.height / h};
}

}  // namespace engine::render
