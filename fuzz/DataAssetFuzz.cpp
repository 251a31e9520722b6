// Feeds arbitrary text to the data asset reader as a file under assets/Data, with every asset
// type the game and the engine know: a file it refuses must fail with a content error, and
// one it accepts is loaded once and answers as the type its tag names. The file may name the
// shipped assets, templates and sprites, or itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Art/ProceduralArt.h"
#include "AssetMirror.h"
#include "GameContent.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/host/EngineContent.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/SpriteCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::log::SetEnabled(false), true);
    (void)quiet;
    static const fuzz::AssetMirror mirror("fuzz-data-assets", "Data");
    static const engine::PhysicsSettings physics =
        engine::PhysicsSettings::Load(engine::content::AssetDatabase(mirror.root()));
    const std::string path = mirror.Put("Fuzzed", reinterpret_cast<const char*>(data), size);

    engine::render::SpriteCatalogue sprites;
    engine::content::ComponentRegistry registry;
    engine::content::AssetDatabase assets(mirror.root());
    engine::host::RegisterEngineContent(registry, assets);
    RegisterGameContent(registry, assets);
    Art::ProceduralArt::Install(sprites, assets);
    assets.SetLayerNames(&physics.layers);
    try {
        engine::content::DataAsset* asset = assets.Load(path);
        if (!asset || asset->assetPath() != path || asset->typeName().empty() ||
            assets.Load(path) != asset)
            __builtin_trap();  // an accepted file must load once, as what it says it is
    } catch (const engine::content::ContentError&) {
    }
    return 0;
}
