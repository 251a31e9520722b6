#pragma once
// Where areas and wave spawners put the enemies of a region.
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace VornFramework::Gameplay {

/// The longest random pause between two spawns of a batch, in seconds of game time.
inline constexpr float kMaxSpawnPause = 0.05f;
/// Enemies keep this far inside a region's border.
inline constexpr float kRegionMargin = 0.5f;

/// A uniformly random point of `bounds`, at least the margin away from each side (the
/// limits included).
inline engine::Vec2 RandomPointInBounds(engine::Random& random, engine::Rect bounds) {
    return {random.Range(bounds.x + kRegionMargin, bounds.xMax() - kRegionMargin),
            random.Range(bounds.y + kRegionMargin, bounds.yMax() - kRegionMargin)};
}

}  // namespace VornFramework::Gameplay
