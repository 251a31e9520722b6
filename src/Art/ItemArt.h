#pragma once
// Pictures of things: the three resources, the weapons and what they fire, and the small
// pictures particles use.
namespace engine::render {
class Painter;
class SpriteCatalogue;
}  // namespace engine::render

namespace Art {

class ItemArt {
public:
    static void AddTo(engine::render::SpriteCatalogue& catalogue);

    /// The three resources, centred in a square of `size` texels (shared with the icons).
    static void PaintCoin(engine::render::Painter& p, float size);
    static void PaintRed(engine::render::Painter& p, float size);
    static void PaintGreen(engine::render::Painter& p, float size);
};

}  // namespace Art
