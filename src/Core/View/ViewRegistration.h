#pragma once
// The component types of views and view animations, for content files.
#include "engine/content/ComponentRegistry.h"

/// ViewManager, GameplayViewManager, LobbyViewManager, UIAnimationSequence, FadeUIAnimation,
/// HorizontalSlideUIAnimation, VerticalSlideUIAnimation, and the views sandbox's views and
/// ViewSwitchButton. Called once at start-up, before any scene loads.
void RegisterViewComponents(engine::content::ComponentRegistry& registry);
