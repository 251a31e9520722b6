#include "engine/render/Register.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace engine::render {

void RegisterRenderComponents(content::ComponentRegistry& registry) {
    registry.Register<Camera>("Camera");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<SortingGroup>("SortingGroup");
    registry.Register<WorldText>("WorldText").Op("SetText", &WorldText::SetText);
    registry.Register<ParticleEmitter>("ParticleEmitter")
        .Op("Play", &ParticleEmitter::Play)
        .Op("Stop", [](ParticleEmitter& e) { e.Stop(); })
        .Op("Emit", &ParticleEmitter::Emit);
}

}  // namespace engine::render
