/*
 * Lists a timeline's keys for the content reader and sums them up as a channel mask and an end
 * time.
 */
#include "engine/anim/PartTimeline.h"

#include <algorithm>

namespace engine::anim {

void PartTimeline::Fields(content::FieldVisitor& v) {
    v.Field("part", part);
    v.Field("position", position);
    v.Field("rotation", rotation);
    v.Field("scale", scale);
    v.Field("color", color);
    v.Field("sprite", sprite);
}

// Having keys counts, not their values: position and colour keys alone give 1 | 8 = 9.
unsigned PartTimeline::Channels() const {
    unsigned c = 0;
    if (!position.empty())
        c |= kPartPosition;
    if (!rotation.empty())
        c |= kPartRotation;
    if (!scale.empty())
        c |= kPartScale;
    if (!color.empty())
        c |= kPartColor;
    if (!sprite.empty())
        c |= kPartSprite;
    return c;
}

// The longest channel decides: last keys at 0.5 and 1.2 give 1.2.
float PartTimeline::LastTime() const {
    return std::max({keys::LastTime(position), keys::LastTime(rotation), keys::LastTime(scale),
                     keys::LastTime(color), keys::LastTime(sprite)});
}

}  // namespace engine::anim
