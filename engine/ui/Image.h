#pragma once
// A UI picture: a sprite (or a plain colour) drawn over the element's rectangle, stretched,
// nine-sliced along the sprite's border, or filled part way (bars, timers, radial cooldowns).
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

class Image : public Graphic {
public:
    render::Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Where the fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
    /// radial 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    /// Keeps the sprite's proportions inside the rectangle (simple and filled images).
    bool preserveAspect = false;
    /// More texels per canvas unit makes sliced borders thinner.
    float pixelsPerUnitMultiplier = 1;

    void Fields(content::FieldVisitor& v);

    void SetSprite(render::Sprite* value) { sprite = value; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount);

    void DrawGraphic(UiDrawContext& context, const Rect& rect) override;

private:
    void DrawSliced(UiDrawContext& context, const Rect& rect, Color c);
    void DrawFilled(UiDrawContext& context, const Rect& rect, Color c);
    Rect AspectRect(const Rect& rect) const;
};

}  // namespace engine::ui

template <>
struct engine::content::EnumNames<engine::ui::ImageType> {
    static constexpr bool defined = true;
    using T = engine::ui::ImageType;
    static inline const std::vector<std::pair<T, const char*>> names = {
        {T::Simple, "Simple"}, {T::Sliced, "Sliced"}, {T::Filled, "Filled"}};
};
template <>
struct engine::content::EnumNames<engine::ui::FillMethod> {
    static constexpr bool defined = true;
    using M = engine::ui::FillMethod;
    static inline const std::vector<std::pair<M, const char*>> names = {
        {M::Horizontal, "Horizontal"}, {M::Vertical, "Vertical"}, {M::Radial360, "Radial360"}};
};
