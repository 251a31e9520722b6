/*
 * Turns an entry's running clock into a place in its animation.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

float TrackEntry::AnimationTime() const {
    float d = _animation->duration;
    if (d <= 0)
        return 0;
    if (!loop)
        return std::min(_trackTime, d);
    float t = std::fmod(_trackTime, d);
    // fmod keeps the sign: with a duration of 2, a clock at -0.5 becomes 1.5.
    return t < 0 ? t + d : t;
}

}  // namespace engine::anim
