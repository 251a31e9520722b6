#pragma once
// The gas station after each of its three upgrades ("Art/GasStationLevel1" to "...3"), the
// same building as "Art/GasStation" with more added at every level: awnings and planters,
// then roof lights and a drinks machine, then gold trim and a lit sign.
namespace engine::render {
class SpriteCatalogue;
}  // namespace engine::render

namespace Art {

class StationLevelsArt {
public:
    static constexpr int kLevels = 3;
    static void AddTo(engine::render::SpriteCatalogue& catalogue);
};

}  // namespace Art
