#pragma once
// Makes the input components known to the content loader.
#include "engine/content/ComponentRegistry.h"

/// Registers InputManager under its class name. Called once at start-up, before any scene
/// loads.
void RegisterInputComponents(engine::content::ComponentRegistry& registry);
