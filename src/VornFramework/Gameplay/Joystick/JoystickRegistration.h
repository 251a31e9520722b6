#pragma once
// The on-screen joystick's component types and its art's data-asset type for content files.
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"

/// Registers the joystick, its controller (whose switches event lists may call) and the
/// joystick art asset under their class names. Called once while the game's content registry
/// is filled, before any scene loads.
void RegisterJoystickContent(engine::content::ComponentRegistry& registry,
                             engine::content::AssetDatabase& assets);
