#pragma once
// Makes the application shell's component types known to the content loader.
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"

/// Registers the start-up driver, the application-event, clock, scene-loading, asset and
/// online-services components, the application and loading managers, the loading overlay and its
/// spinner, and the project, gameplay and lobby installers, each under its class name. Called
/// once at start-up, before any scene loads.
void RegisterAppShell(engine::content::ComponentRegistry& registry,
                      engine::content::AssetDatabase& assets);
