/*
 * Draws a sprite through its object's world matrix, either once or repeated over an area. Draw
 * works out the texture coordinates, mirrors them by negating their extent, and sends one quad per
 * picture or tile; the bounds methods report the area without drawing.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"

namespace engine::render {

void SpriteRenderer::Fields(content::FieldVisitor& v) {
    v.Field("sprite", sprite);
    v.Field("color", color);
    v.Field("flipX", flipX);
    v.Field("flipY", flipY);
    v.Field("drawMode", drawMode);
    v.Field("size", size);
    SortingFields(v);
}

Rect SpriteRenderer::localBounds() const {
    if (!sprite)
        return {};
    if (drawMode == SpriteDrawMode::Tiled) {
        Vec2 p = sprite->pivot();
        return {-p.x * size.x, -p.y * size.y, size.x, size.y};
    }
    return sprite->bounds();
}

bool SpriteRenderer::WorldBounds(Rect& out) const {
    if (!sprite)
        return false;
    out = transform().WorldMatrix().Bounds(localBounds());
    return true;
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    if (!sprite || color.a <= 0)
        return;
    Affine2 m = ctx.worldToScreen * transform().WorldMatrix();
    Rect uv = sprite->uv();
    // Starting at the far edge with a negative width mirrors the picture while the quad's corners
    // stay put: u 0..1 becomes 1..0.
    if (flipX) {
        uv.x += uv.width;
        uv.width = -uv.width;
    }
    if (flipY) {
        uv.y += uv.height;
        uv.height = -uv.height;
    }
    if (drawMode == SpriteDrawMode::Simple) {
        Vec2 c[4];
        m.Corners(sprite->bounds(), c);
        ctx.graphics.DrawQuad(&sprite->texture(), c, uv, color);
        return;
    }
    // Tiled: whole tiles from the lower-left corner, the last row and column cut short.
    Rect area = localBounds();
    Vec2 tile = sprite->size();
    if (tile.x <= 0 || tile.y <= 0)
        return;
    // The small allowance stops rounding from adding an empty sliver: 3.00005 tiles count as 3,
    // while 3.2 still gives 4. The cap holds each axis to 512 tiles.
    int cols = std::min(512, static_cast<int>(std::ceil(area.width / tile.x - 1e-4f)));
    int rows = std::min(512, static_cast<int>(std::ceil(area.height / tile.y - 1e-4f)));
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            float x0 = area.x + i * tile.x, y0 = area.y + j * tile.y;
            float w = std::min(tile.x, area.xMax() - x0), h = std::min(tile.y, area.yMax() - y0);
            // Mirrored tiles cut from the mirrored side; the texture's v runs downwards.
            float fu = w / tile.x, fv = h / tile.y;
            // Unflipped, a top row cut to a quarter of its height takes v from 0.75 to 1, the
            // bottom of the picture, so it continues from the row below.
            Rect part{uv.x, uv.y + uv.height * (1 - fv), uv.width * fu, uv.height * fv};
            Vec2 c[4];
            m.Corners({x0, y0, w, h}, c);
            ctx.graphics.DrawQuad(&sprite->texture(), c, part, color);
        }
    }
}

}  // namespace engine::render
