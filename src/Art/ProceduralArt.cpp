#include "Art/ProceduralArt.h"

#include "Art/CharacterArt.h"
#include "Art/InterfaceArt.h"
#include "Art/ItemArt.h"
#include "Art/RigArt.h"
#include "Art/StationArt.h"
#include "Art/StationLevelsArt.h"
#include "engine/content/AssetDatabase.h"
#include "engine/render/SpriteCatalogue.h"

namespace Art {

void ProceduralArt::AddAll(engine::render::SpriteCatalogue& catalogue) {
    CharacterArt::AddTo(catalogue);
    StationArt::AddTo(catalogue);
    RigArt::AddTo(catalogue);
    StationLevelsArt::AddTo(catalogue);
    ItemArt::AddTo(catalogue);
    InterfaceArt::AddTo(catalogue);
}

void ProceduralArt::Install(engine::render::SpriteCatalogue& catalogue,
                            engine::content::AssetDatabase& assets) {
    AddAll(catalogue);
    catalogue.LoadPngs(assets.root() / "Art");
    catalogue.PublishTo(assets);
}

}  // namespace Art
