#pragma once
// A named animation of a rig: how long it lasts and the keys of each part it moves.
#include <string>
#include <vector>

#include "engine/anim/PartTimeline.h"

namespace engine::anim {

class Animation {
public:
    std::string name;
    /// Seconds; 0 in a file means "up to the last key".
    float duration = 0;
    std::vector<PartTimeline> parts;

    void Fields(content::FieldVisitor& v);

    /// The animation that shows nothing: a track playing it leaves the parts to the tracks
    /// below it (or to their setup pose).
    static const Animation& Empty();
    bool IsEmpty() const { return this == &Empty(); }
};

}  // namespace engine::anim
