/*
 * Turns an image into one quad or a triangle list for the renderer. DrawGraphic works out the
 * tinted colour, drops what would be invisible and picks the sliced, filled or plain path. Each
 * path lays out its shape in the element's local space, takes it to the screen through the
 * context's matrix and pairs it with matching texture coordinates. Local y runs up while v runs
 * down, so the vertical mapping is flipped throughout.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Graphics.h"

namespace engine::ui {

namespace {

// Screen pixels per local unit along the element's x axis.
float ScreenScale(const Affine2& m) {
    // The length of the transformed x axis, so rotation does not change it: a = 0, b = 2 (a
    // quarter turn at double size) gives 2.
    return std::sqrt(m.a * m.a + m.b * m.b);
}

}  // namespace

void Image::Fields(content::FieldVisitor& v) {
    GraphicFields(v);
    v.Field("sprite", sprite);
    v.Field("imageType", type);
    v.Field("fillMethod", fillMethod);
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillAmount", fillAmount);
    v.Field("fillClockwise", fillClockwise);
    v.Field("preserveAspect", preserveAspect);
    v.Field("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
    fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
}

void Image::SetFillAmount(float amount) {
    // NaN is tested first: its comparisons are all false, so clamp would hand it back unchanged.
    fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

Rect Image::AspectRect(const Rect& r) const {
    if (!preserveAspect || !sprite || r.width <= 0 || r.height <= 0)
        return r;
    Rect region = sprite->region();
    if (region.width <= 0 || region.height <= 0)
        return r;
    float aspect = region.width / region.height;
    // A rectangle wider than the sprite keeps its height and is centred sideways: 200 x 100 with a
    // square sprite gives w = 100 and x moved by 50. Otherwise the width is kept and the gap is
    // split above and below.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

void Image::DrawGraphic(UiDrawContext& ctx, const Rect& rect) {
    Color c = DrawColor(ctx);
    if (c.a <= 0 || rect.width <= 0 || rect.height <= 0)
        return;
    // Without a sprite or a border there is nothing to slice, and the image falls through to the
    // plain quad, where preserveAspect applies as well.
    if (type == ImageType::Sliced && sprite && !sprite->border().IsZero()) {
        DrawSliced(ctx, rect, c);
        return;
    }
    if (type == ImageType::Filled) {
        DrawFilled(ctx, rect, c);
        return;
    }
    Vec2 corners[4];
    ctx.localToScreen.Corners(AspectRect(rect), corners);
    ctx.graphics.DrawQuad(sprite ? &sprite->texture() : nullptr, corners,
                          sprite ? sprite->uv() : Rect(0, 0, 1, 1), c);
}

void Image::DrawSliced(UiDrawContext& ctx, const Rect& r, Color c) {
    const render::SpriteBorder& b = sprite->border();
    Rect uv = sprite->uv();
    // Border texels shown at one canvas unit each for a sprite of 100 texels per unit.
    float unit = 100.0f / sprite->pixelsPerUnit() / std::max(1e-3f, pixelsPerUnitMultiplier);
    float left = b.left * unit, right = b.right * unit, bottom = b.bottom * unit,
          top = b.top * unit;
    // A rectangle smaller than its borders shrinks them in proportion.
    float sx = left + right > r.width ? r.width / (left + right) : 1.0f;
    // The caller lets only positive sizes through, so a sum that exceeds the size is never zero
    // here. Borders of 20 + 20 in a height of 30 give 0.75, and the middle row vanishes.
    float sy = bottom + top > r.height ? r.height / (bottom + top) : 1.0f;
    left *= sx;
    right *= sx;
    bottom *= sy;
    top *= sy;
    float xs[4] = {r.x, r.x + left, r.xMax() - right, r.xMax()};
    float ys[4] = {r.y, r.y + bottom, r.yMax() - top, r.yMax()};
    // Texture coordinates use the full border, not the shrunken one, so a small rectangle squeezes
    // the border art instead of cropping it. They are fractions of the whole texture, hence the
    // division by its size and not the region's.
    float us[4] = {uv.x, uv.x + b.left / sprite->texture().width(),
                   uv.xMax() - b.right / sprite->texture().width(), uv.xMax()};
    // v runs downwards: the bottom row of the rectangle is the bottom of the region.
    float vs[4] = {uv.yMax(), uv.yMax() - b.bottom / sprite->texture().height(),
                   uv.y + b.top / sprite->texture().height(), uv.y};
    std::vector<render::Vertex> vertices;
    vertices.reserve(16);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            vertices.push_back(
                {ctx.localToScreen.Apply({xs[i], ys[j], 0}).xy(), c, {us[i], vs[j]}});
    std::vector<int> indices;
    indices.reserve(54);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // The grid's vertices are stored row by row, four to a row, so a + 1 is the neighbour
            // to the right and a + 4 the one above. The middle cell has a = 5 and gives triangles
            // 5, 6, 10 and 5, 10, 9.
            int a = j * 4 + i;
            for (int k : {a, a + 1, a + 5, a, a + 5, a + 4}) indices.push_back(k);
        }
    }
    ctx.graphics.DrawTriangles(&sprite->texture(), vertices, indices,
                               ScreenScale(ctx.localToScreen) / unit);
}

void Image::DrawFilled(UiDrawContext& ctx, const Rect& full, Color c) {
    // Clamped again because fillAmount is a public field and can be set without SetFillAmount.
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0)
        return;
    Rect r = AspectRect(full);
    Rect uv = sprite ? sprite->uv() : Rect(0, 0, 1, 1);
    const render::Texture* texture = sprite ? &sprite->texture() : nullptr;
    float scale = 1.0f;
    if (sprite && sprite->region().width > 0)
        scale = ScreenScale(ctx.localToScreen) * r.width / sprite->region().width;

    // Rectangle and texture are cut by the same fraction, so the fill uncovers the picture instead
    // of squashing it. With f = 0.25 and origin 1, a 200 wide image starts at 150 and samples the
    // last quarter of the region.
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect part = r;
        Rect partUv = uv;
        if (fillMethod == FillMethod::Horizontal) {
            part.width = r.width * f;
            partUv.width = uv.width * f;
            if (fillOrigin == 1) {
                part.x = r.xMax() - part.width;
                partUv.x = uv.xMax() - partUv.width;
            }
        } else {
            // As v runs down, the fill from the bottom moves the texture start and the fill from
            // the top moves the rectangle, never both.
            part.height = r.height * f;
            partUv.height = uv.height * f;
            if (fillOrigin == 1)
                part.y = r.yMax() - part.height;  // from the top: the top of the region
            else
                partUv.y = uv.yMax() - partUv.height;
        }
        Vec2 corners[4];
        ctx.localToScreen.Corners(part, corners);
        ctx.graphics.DrawQuad(texture, corners, partUv, c);
        return;
    }

    // Radial: a fan from the centre, swept from the origin's side, clockwise by default.
    float start = 270.0f;  // Bottom
    if (fillOrigin == 1)
        start = 0.0f;  // Right
    else if (fillOrigin == 2)
        start = 90.0f;  // Top
    else if (fillOrigin == 3)
        start = 180.0f;  // Left
    // Angles grow anticlockwise from the right, so clockwise is negative: a quarter from the top
    // goes from 90 to 0.
    float sweep = 360.0f * f * (fillClockwise ? -1.0f : 1.0f);
    // Pushes a direction out to the edge of the square from -1 to 1 by dividing by its larger
    // component: 45 degrees lands on (1, 1).
    auto onSquare = [](float degrees) {
        float a = degrees * kDegToRad;
        Vec2 d{std::cos(a), std::sin(a)};
        float m = std::max(std::fabs(d.x), std::fabs(d.y));
        return d / m;
    };
    // The square's corners inside the sweep keep the fan's edge on the rectangle.
    float step = sweep < 0 ? -1.0f : 1.0f;
    std::vector<float> angles{start};
    std::vector<float> corners;
    for (int k = -8; k <= 8; ++k) {
        // The range of k covers a full turn either way from any start. `rel` is the distance
        // travelled in the sweep's direction: from 90 with a sweep of -90, the corner at 45 has
        // rel = 45 and is kept.
        float corner = 45.0f + 90.0f * k;
        float rel = (corner - start) * step;
        if (rel > 0 && rel < std::fabs(sweep))
            corners.push_back(corner);
    }
    // The loop finds corners by rising angle, which is backwards for a clockwise sweep; the fan
    // needs them in the order it passes them.
    std::sort(corners.begin(), corners.end(),
              [&](float a, float b) { return (a - start) * step < (b - start) * step; });
    angles.insert(angles.end(), corners.begin(), corners.end());
    angles.push_back(start + sweep);

    auto vertexAt = [&](Vec2 n) {
        Vec2 local{r.x + (n.x + 1) / 2 * r.width, r.y + (n.y + 1) / 2 * r.height};
        Vec2 t{uv.x + (n.x + 1) / 2 * uv.width, uv.y + (1 - (n.y + 1) / 2) * uv.height};
        return render::Vertex{ctx.localToScreen.Apply({local, 0}).xy(), c, t};
    };
    std::vector<render::Vertex> vertices{vertexAt({0, 0})};
    for (float a : angles) vertices.push_back(vertexAt(onSquare(a)));
    std::vector<int> indices;
    // Vertex 0 is the centre and each triangle joins it to two neighbouring edge points. A quarter
    // fill has a start, one corner and an end, so two triangles.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    ctx.graphics.DrawTriangles(texture, vertices, indices, scale);
}

}  // namespace engine::ui
