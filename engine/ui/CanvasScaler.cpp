#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine::ui {

void CanvasScaler::Fields(content::FieldVisitor& v) {
    v.Field("uiScaleMode", uiScaleMode);
    v.Field("referenceResolution", referenceResolution);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
    v.Field("scaleFactor", scaleFactor);
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    // Blended in log space, so halfway between a 2x and a 0.5x fit is 1x.
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Lerp(w, h, Clamp01(matchWidthOrHeight)));
}

}  // namespace engine::ui
