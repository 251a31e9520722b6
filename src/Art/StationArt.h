#pragma once
// Pictures of the place: the gas station and its pump, cars, the wall in its three levels,
// road and ground tiles, doors, the lock overlay pieces and the pay-in circle.
namespace engine::render {
class SpriteCatalogue;
class Painter;
}  // namespace engine::render

namespace Art {

class StationArt {
public:
    static void AddTo(engine::render::SpriteCatalogue& catalogue);
    /// The gas station as it first stands (440 x 360 texels, standing on the bottom edge);
    /// its later levels are painted over it.
    static void PaintGasStation(engine::render::Painter& p);
};

}  // namespace Art
