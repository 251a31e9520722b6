#pragma once
// Pictures of things: the three resources, the weapons and what they fire, and the small
// pictures particles use.
namespace engine::render {

class Painter;
class SpriteCatalogue;

class ItemArt {
public:
    static void AddTo(SpriteCatalogue& catalogue);

    /// The three resources, centred in a square of `size` texels (shared with the icons).
    static void PaintCoin(Painter& p, float size);
    static void PaintRed(Painter& p, float size);
    static void PaintGreen(Painter& p, float size);
};

}  // namespace engine::render
