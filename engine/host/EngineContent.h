#pragma once
// Every component and data-asset type the engine's modules offer content, registered in one
// call: what the application does at start, and what a test or benchmark that loads the
// game's files does before adding the game's own types.
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"

namespace engine::host {

/// Registers the physics, render, anim and interface component types and the anim assets.
void RegisterEngineContent(content::ComponentRegistry& registry, content::AssetDatabase& assets);

}  // namespace engine::host
