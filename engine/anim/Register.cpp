/*
 * Ties the module's classes to the type names that content is registered under, with components
 * and assets going to separate registries.
 */
#include "engine/anim/Register.h"

#include "engine/anim/CameraBrain.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TimelineAnimator.h"
#include "engine/anim/VirtualCamera.h"

namespace engine::anim {

void RegisterAnimComponents(content::ComponentRegistry& registry) {
    registry.Register<SkeletonAnimation>("SkeletonAnimation");
    // Each Op in a chain belongs to the type registered at its head, so a new one must be added
    // before the semicolon.
    registry.Register<TimelineAnimator>("TimelineAnimator")
        .Op("Play", &TimelineAnimator::Play)
        .Op("Stop", &TimelineAnimator::Stop);
    registry.Register<VirtualCamera>("VirtualCamera")
        .Op("SetPriority", &VirtualCamera::SetPriority)
        .Op("SetFollow", &VirtualCamera::SetFollow);
    registry.Register<CameraBrain>("CameraBrain");
}

void RegisterAnimAssets(content::AssetDatabase& assets) {
    assets.RegisterType<SkeletonData>("SkeletonData");
}

}  // namespace engine::anim
