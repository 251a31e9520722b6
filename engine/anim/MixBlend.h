#pragma once
// How an animation on a track combines with the pose of the tracks below it.

namespace engine::anim {

enum class MixBlend {
    /// The values it keys replace those below (a hit pose over a walk).
    Replace,
    /// The values it keys are added on top of those below (a breath over any pose).
    Add,
};

}  // namespace engine::anim
