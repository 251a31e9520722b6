#pragma once
// Makes the shell's component types (pools and audio) known to the content loader.
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"

/// Registers ObjectPoolManager, its four gameplay subclasses, AudioManager, PooledAudioSource,
/// SoundEffectBehaviour (with its Play, Stop and Restart operations) and
/// SelectableSoundEffectBehaviour under their class names. Called once at start-up, before any
/// scene loads.
void RegisterShellServices(engine::content::ComponentRegistry& registry,
                           engine::content::AssetDatabase& assets);
