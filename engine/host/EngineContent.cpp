/*
 * Passes the caller's component registry to the physics, render, anim and interface modules in
 * turn, and the asset database to anim alone; nothing is kept here.
 */
#include "engine/host/EngineContent.h"

#include "engine/anim/Register.h"
#include "engine/physics/Register.h"
#include "engine/render/Register.h"
#include "engine/ui/Register.h"

namespace engine::host {

void RegisterEngineContent(content::ComponentRegistry& registry, content::AssetDatabase& assets) {
    RegisterPhysicsComponents(registry);
    render::RegisterRenderComponents(registry);
    anim::RegisterAnimComponents(registry);
    anim::RegisterAnimAssets(assets);
    ui::RegisterUiComponents(registry);
}

}  // namespace engine::host
