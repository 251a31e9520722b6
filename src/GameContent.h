#pragma once
// Makes the game's component types and data-asset types known to the content loader.
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/di/Container.h"

void RegisterGameContent(engine::content::ComponentRegistry& registry,
                         engine::content::AssetDatabase& assets);

/// A run that loads one scene straight away (`--scene`) skips the start-up flow; this does
/// what the flow does before its first scene: it reads the player's settings, the language
/// and its translations among them, from the project scope's settings manager.
void PrepareDirectSceneRun(engine::di::Container& projectScope);
