#pragma once
// Opacity of a UI graphic: anything that reads its colour with `color()` and writes it with
// `SetColor(Color)` (images, text labels).
#include <concepts>

#include "engine/core/Math.h"

namespace Utils {

/// A graphic whose colour can be read and written.
template <class T>
concept ColoredGraphic = requires(T& graphic, engine::Color color) {
    { graphic.color() } -> std::convertible_to<engine::Color>;
    graphic.SetColor(color);
};

class ImageExtension {
public:
    /// Sets the alpha of `graphic`'s colour to `alpha`, keeping red, green and blue, and returns
    /// the graphic for chaining.
    template <ColoredGraphic TGraphic>
    static TGraphic& ChangeAlpha(TGraphic& graphic, float alpha) {
        engine::Color color = graphic.color();
        color.a = alpha;
        graphic.SetColor(color);
        return graphic;
    }
};

}  // namespace Utils
