#pragma once
// The renderer's component types for content files.
#include "engine/content/ComponentRegistry.h"

namespace engine::render {

/// Camera, SpriteRenderer, WorldText and ParticleEmitter.
void RegisterRenderComponents(content::ComponentRegistry& registry);

}  // namespace engine::render
