#pragma once
// Makes the game's component types and data-asset types known to the content loader.
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"

void RegisterGameContent(engine::content::ComponentRegistry& registry,
                         engine::content::AssetDatabase& assets);
