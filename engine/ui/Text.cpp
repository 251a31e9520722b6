#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextRenderer.h"

namespace engine::ui {

void Text::Fields(content::FieldVisitor& v) {
    GraphicFields(v);
    v.Field("text", text);
    v.Field("fontSize", fontSize);
    v.Field("alignment", alignment);
    v.Field("bold", bold);
    v.Field("wrap", wrap);
    v.Field("lineSpacing", lineSpacing);
    v.Field("outlineWidth", outlineWidth);
    v.Field("outlineColor", outlineColor);
}

void Text::DrawGraphic(UiDrawContext& ctx, const Rect& rect) {
    Color c = DrawColor(ctx);
    if (text.empty() || c.a <= 0 || fontSize <= 0)
        return;
    const Affine2& m = ctx.localToScreen;
    // Rendered at the pixel size it shows at, then mapped back into canvas units.
    float scale = std::sqrt(m.c * m.c + m.d * m.d);
    if (scale <= 1e-6f)
        return;
    int pixelSize = std::clamp(static_cast<int>(std::lround(fontSize * scale)), 4, 400);
    float k = pixelSize / fontSize;  // text pixels per canvas unit
    Affine2 toText;
    toText.a = toText.d = 1.0f / k;
    render::TextDraw d;
    d.text = text;
    d.pixelSize = pixelSize;
    d.bold = bold;
    d.color = c;
    d.outline = outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * k))) : 0;
    d.outlineColor = outlineColor.WithAlpha(outlineColor.a * c.a);
    d.alignment = alignment;
    d.box = {rect.x * k, rect.y * k, rect.width * k, rect.height * k};
    d.wrap = wrap;
    d.lineSpacing = lineSpacing;
    d.toScreen = m * toText;
    ctx.text.Draw(ctx.graphics, d);
}

}  // namespace engine::ui
