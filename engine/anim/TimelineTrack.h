#pragma once
// The keys of one object in a timeline clip, in absolute local values: position, rotation
// about z (degrees), scale, whether it is active, and the alpha of its sprites.
#include <string>
#include <vector>

#include "engine/anim/AnimationKey.h"

namespace engine::anim {

struct TimelineTrack {
    /// The object's path below the animator's object; empty for that object itself.
    std::string target;
    std::vector<AnimationKey<Vec3>> position;
    std::vector<AnimationKey<float>> rotation;
    std::vector<AnimationKey<Vec3>> scale;
    std::vector<AnimationKey<bool>> active;
    std::vector<AnimationKey<float>> alpha;

    void Fields(content::FieldVisitor& v);
    float LastTime() const;
    /// False when some keys go back in time.
    bool InTimeOrder() const;
};

}  // namespace engine::anim
