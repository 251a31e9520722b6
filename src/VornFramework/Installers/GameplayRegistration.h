#pragma once
// The gameplay scene's component types and data-asset types for content files.
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"

/// Registers the economy (resource kinds, the wallet, world resources, drops, paid buttons,
/// level-ups and pay-in circles) and the wall under their class names. Called once while the
/// game's content registry is filled, before any scene loads.
void RegisterGameplayContent(engine::content::ComponentRegistry& registry,
                             engine::content::AssetDatabase& assets);
