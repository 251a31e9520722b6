#pragma once
// A clip a TimelineAnimator plays: keyed tracks of its child objects and events at times.
//
//   "clip": { "duration": 6, "loop": false,
//             "tracks": [ { "target": "Lift", "position": [ {"time": 0, "value": [-8, 2]},
//                                                           {"time": 3, "value": [0, 2]} ] } ],
//             "events": [ { "time": 3, "calls": [ { "target": "Intro", "component":
//                           "IntroSequence", "operation": "Finish" } ] } ] }
#include <vector>

#include "engine/anim/TimelineEvent.h"
#include "engine/anim/TimelineTrack.h"

namespace engine::anim {

struct TimelineClip {
    /// Seconds; 0 means "up to the last key or event".
    float duration = 0;
    bool loop = false;
    std::vector<TimelineTrack> tracks;
    std::vector<TimelineEvent> events;

    void Fields(content::FieldVisitor& v);
    /// The clip's length: its duration, or the time of its last key or event.
    float Length() const;
};

}  // namespace engine::anim
