/*
 * Reads a clip's tracks and events, names bad ones by their index, and works out how long the clip
 * lasts.
 */
#include "engine/anim/TimelineClip.h"

#include <algorithm>

namespace engine::anim {

void TimelineClip::Fields(content::FieldVisitor& v) {
    v.Field("duration", duration);
    v.Field("loop", loop);
    v.Field("tracks", tracks);
    v.Field("events", events);
    // The checks below are for reading only; writing a clip out stops here.
    if (!v.reading())
        return;
    if (duration < 0)
        v.Fail("duration", "expected a length of 0 or more");
    for (size_t i = 0; i < tracks.size(); ++i)
        if (!tracks[i].InTimeOrder())
            v.Fail("tracks[" + std::to_string(i) + "]", "keys are not in time order");
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i].time < 0)
            v.Fail("events[" + std::to_string(i) + "]", "an event before 0");
}

// Without a set duration, a last key at 3 and an event at 4 give 4, and an empty clip gives 0.
float TimelineClip::Length() const {
    if (duration > 0)
        return duration;
    float last = 0;
    for (const TimelineTrack& t : tracks) last = std::max(last, t.LastTime());
    for (const TimelineEvent& e : events) last = std::max(last, e.time);
    return last;
}

}  // namespace engine::anim
