/*
 * Reads the key lists of one track and answers for all of them together.
 */
#include "engine/anim/TimelineTrack.h"

#include <algorithm>

namespace engine::anim {

void TimelineTrack::Fields(content::FieldVisitor& v) {
    v.Field("target", target);
    v.Field("position", position);
    v.Field("rotation", rotation);
    v.Field("scale", scale);
    v.Field("active", active);
    v.Field("alpha", alpha);
}

// A new kind of keys has to be counted here and in InTimeOrder too; left out here, a clip without
// a duration could end before its last key.
float TimelineTrack::LastTime() const {
    return std::max({keys::LastTime(position), keys::LastTime(rotation), keys::LastTime(scale),
                     keys::LastTime(active), keys::LastTime(alpha)});
}

bool TimelineTrack::InTimeOrder() const {
    return keys::InTimeOrder(position) && keys::InTimeOrder(rotation) && keys::InTimeOrder(scale) &&
           keys::InTimeOrder(active) && keys::InTimeOrder(alpha);
}

}  // namespace engine::anim
