// Feeds arbitrary text to the template reader as a file under assets/Templates, with every
// component type the game and the engine know: a copy it refuses must fail with a content
// error and leave nothing behind; one it makes must wake, run frames and go. The file may
// name the shipped templates, data assets and sprites, or itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Art/ProceduralArt.h"
#include "AssetMirror.h"
#include "GameContent.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/host/EngineContent.h"
#include "engine/host/FrameHost.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteCatalogue.h"

namespace {

using engine::host::Systems;

// The frame, the content types and the sprites, made once: making them is most of the cost
// of an input.
struct World {
    fuzz::AssetMirror mirror{"fuzz-templates", "Templates"};
    engine::render::SpriteCatalogue sprites;
    engine::host::FrameHost host{
        {.systems = Systems::Physics | Systems::Routines | Systems::Tweens | Systems::Scenes,
         .assetRoot = mirror.root()}};

    World() {
        engine::log::SetEnabled(false);
        engine::host::RegisterEngineContent(host.registry(), host.assets());
        RegisterGameContent(host.registry(), host.assets());
        Art::ProceduralArt::Install(sprites, host.assets());
        host.assets().SetLayerNames(&host.physics().layers());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World& world = *new World();  // outlives every input, never taken apart
    const std::string path = world.mirror.Put("Fuzzed", reinterpret_cast<const char*>(data), size);
    engine::Runtime& runtime = world.host.runtime();

    // A loader of this input's own, so that no template text is remembered from the last
    // input, and a scene of its own with an empty service scope: a component that needs
    // collaborators is refused after its fields are read, one that needs none wakes.
    engine::content::SceneLoader loader(runtime, world.host.registry(), world.host.assets());
    engine::Scene& scene = loader.LoadSceneFromJson(
        nlohmann::json{{"objects", nlohmann::json::array()}}, "Fuzz", "fuzz.json", nullptr);
    try {
        loader.Instantiate({path}, scene);
        for (int i = 0; i < 3; ++i) world.host.Step(0.02f);
    } catch (const engine::content::ContentError&) {
        if (!scene.roots().empty())
            __builtin_trap();  // a refused copy left objects behind
    }
    runtime.UnloadScene(scene);
    world.host.Step(0.02f);
    return 0;
}
