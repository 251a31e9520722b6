#pragma once
// All the game's sprites, drawn from code so the game is readable without an art pipeline.
namespace engine::content {
class AssetDatabase;
}  // namespace engine::content

namespace engine::render {
class SpriteCatalogue;
}  // namespace engine::render

namespace Art {

class ProceduralArt {
public:
    /// Adds every procedural sprite to the catalogue (their pixels are painted on first use).
    static void AddAll(engine::render::SpriteCatalogue& catalogue);
    /// Start-up in one call: every procedural sprite, then the PNGs under assets/Art in
    /// their place, then all of them published to `assets` for content files to name.
    static void Install(engine::render::SpriteCatalogue& catalogue,
                        engine::content::AssetDatabase& assets);
};

}  // namespace Art
