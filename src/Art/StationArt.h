#pragma once
// Pictures of the place: the gas station and its pump, cars, the wall in its three levels,
// road and ground tiles, doors, the lock overlay pieces and the pay-in circle.
namespace engine::render {
class SpriteCatalogue;
}  // namespace engine::render

namespace Art {

class StationArt {
public:
    static void AddTo(engine::render::SpriteCatalogue& catalogue);
};

}  // namespace Art
