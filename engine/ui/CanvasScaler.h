#pragma once
// How big a canvas unit is on screen. Scaling with the screen size keeps a layout made for
// the reference resolution (1080 x 1920, portrait) the same on every screen.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    /// 0 follows the width, 1 the height, between blends the two.
    float matchWidthOrHeight = 0.5f;
    /// The scale in ConstantPixelSize mode.
    float scaleFactor = 1;

    void Fields(content::FieldVisitor& v);

    /// Screen pixels per canvas unit for a screen of the given size.
    float ScaleFor(Vec2 screenSize) const;
};

}  // namespace engine::ui

template <>
struct engine::content::EnumNames<engine::ui::ScaleMode> {
    static constexpr bool defined = true;
    using M = engine::ui::ScaleMode;
    static inline const std::vector<std::pair<M, const char*>> names = {
        {M::ConstantPixelSize, "ConstantPixelSize"},
        {M::ScaleWithScreenSize, "ScaleWithScreenSize"}};
};
