#pragma once
// The keys of one part of a rig in one animation. Every value is relative to the part's
// pose when the rig was bound (its setup pose): positions add to it, rotations (degrees)
// add to it, scales and colours multiply it; a sprite key shows that sprite.
#include <string>
#include <vector>

#include "engine/anim/AnimationKey.h"
#include "engine/render/Sprite.h"

namespace engine::anim {

/// Which values of a part some key touches; a rig writes only those.
enum PartChannel : unsigned {
    kPartPosition = 1u << 0,
    kPartRotation = 1u << 1,
    kPartScale = 1u << 2,
    kPartColor = 1u << 3,
    kPartSprite = 1u << 4,
};

struct PartTimeline {
    /// The part's path below the animated object ("Body/Head").
    std::string part;
    std::vector<AnimationKey<Vec2>> position;
    std::vector<AnimationKey<float>> rotation;
    std::vector<AnimationKey<Vec2>> scale;
    std::vector<AnimationKey<Color>> color;
    std::vector<AnimationKey<render::Sprite*>> sprite;

    /// The part's place in its rig's list of parts (set when the rig data is read).
    int partIndex = -1;

    void Fields(content::FieldVisitor& v);
    /// The channels this timeline has keys for.
    unsigned Channels() const;
    /// The time of its last key.
    float LastTime() const;
};

}  // namespace engine::anim
