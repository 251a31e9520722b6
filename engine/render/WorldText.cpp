/*
 * Draws a world label by choosing a font pixel size from the current zoom, then scaling the text
 * back to world units inside the matrix given to the text renderer.
 */
#include "engine/render/WorldText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/TextRenderer.h"

namespace engine::render {

void WorldText::Fields(content::FieldVisitor& v) {
    v.Field("text", text);
    v.Field("fontSize", fontSize);
    v.Field("color", color);
    v.Field("alignment", alignment);
    v.Field("bold", bold);
    v.Field("outline", outline);
    v.Field("outlineColor", outlineColor);
    SortingFields(v);
}

void WorldText::Draw(DrawContext& ctx) {
    if (text.empty() || color.a <= 0 || fontSize <= 0)
        return;
    Affine2 world = transform().WorldMatrix();
    // Rotation does not change this length, so only scaling affects the chosen size.
    float scale = std::sqrt(world.c * world.c + world.d * world.d);
    // Rendered at the size it shows on screen, so it stays sharp at any zoom.
    int pixelSize =
        std::clamp(static_cast<int>(std::lround(fontSize * scale * ctx.pixelsPerUnit)), 4, 400);
    // Divides by the clamped size, so the label keeps its world height: 0.5 units at 100 pixels
    // per unit gives 50 pixels of 0.01 units each.
    float unitsPerTextPixel = fontSize / static_cast<float>(pixelSize);
    Affine2 toText;
    toText.a = toText.d = unitsPerTextPixel;
    TextDraw d;
    d.text = text;
    d.pixelSize = pixelSize;
    d.bold = bold;
    d.color = color;
    // An outline thinner than a pixel still gets one.
    d.outline = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * pixelSize))) : 0;
    d.outlineColor = outlineColor.WithAlpha(outlineColor.a * color.a);
    d.alignment = alignment;
    d.toScreen = ctx.worldToScreen * world * toText;
    ctx.text.Draw(ctx.graphics, d);
}

}  // namespace engine::render
