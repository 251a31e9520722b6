#pragma once
// The interface utilities' component types for content files.
#include "engine/content/ComponentRegistry.h"

/// Registers SafeAreaScaler, InfiniteSpinner, ScrollDetect and
/// EnsureObjectDisabledOnCreation under their class names. Called once while the game's
/// content registry is filled, before any scene loads.
void RegisterUiUtilities(engine::content::ComponentRegistry& registry);
