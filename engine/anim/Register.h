#pragma once
// The animation module's parts for the content: its component types (SkeletonAnimation,
// TimelineAnimator, VirtualCamera, CameraBrain) and its data asset type (SkeletonData).
// Called by the application at start-up.
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"

namespace engine::anim {

void RegisterAnimComponents(content::ComponentRegistry& registry);
void RegisterAnimAssets(content::AssetDatabase& assets);

}  // namespace engine::anim
