#pragma once
// A picture to draw: a region of a texture, a pivot and a scale. Sprites are data assets,
// so content files name them by asset path ("Art/Crate") like any other asset.
#include <memory>
#include <string>

#include "engine/content/DataAsset.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine::render {

/// Edges of a sprite that keep their size when it is stretched (nine-slice), in texels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const SpriteBorder&) const = default;
};

class Sprite : public content::DataAsset {
public:
    /// `region` is in texels from the texture's top-left corner; `pivot` is a fraction of
    /// the region from its lower-left corner; `pixelsPerUnit` texels make one world unit.
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect region, Vec2 pivot,
           float pixelsPerUnit, SpriteBorder border = {});
    /// The whole texture, pivot in the middle.
    Sprite(std::string name, std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);

    const std::string& name() const { return _name; }
    const Texture& texture() const { return *_texture; }
    const std::shared_ptr<Texture>& sharedTexture() const { return _texture; }
    Rect region() const { return _region; }
    Vec2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    const SpriteBorder& border() const { return _border; }

    /// Size in world units.
    Vec2 size() const { return {_region.width / _pixelsPerUnit, _region.height / _pixelsPerUnit}; }
    /// The area the sprite covers around its pivot, in world units.
    Rect bounds() const;
    /// The region in texture coordinates (0..1, v growing downwards).
    Rect uv() const;

private:
    std::string _name;
    std::shared_ptr<Texture> _texture;
    Rect _region;
    Vec2 _pivot;
    float _pixelsPerUnit;
    SpriteBorder _border;
};

}  // namespace engine::render
