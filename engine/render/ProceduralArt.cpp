#include "engine/render/ProceduralArt.h"

#include "engine/content/AssetDatabase.h"
#include "engine/render/CharacterArt.h"
#include "engine/render/InterfaceArt.h"
#include "engine/render/ItemArt.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/render/StationArt.h"

namespace engine::render {

void ProceduralArt::AddAll(SpriteCatalogue& catalogue) {
    CharacterArt::AddTo(catalogue);
    StationArt::AddTo(catalogue);
    ItemArt::AddTo(catalogue);
    InterfaceArt::AddTo(catalogue);
}

void ProceduralArt::Install(SpriteCatalogue& catalogue, content::AssetDatabase& assets) {
    AddAll(catalogue);
    catalogue.LoadPngs(assets.root() / "Art");
    catalogue.PublishTo(assets);
}

}  // namespace engine::render
