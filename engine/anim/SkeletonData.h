#pragma once
// The named animations of one rig, read from assets/Animations (type "SkeletonData"):
//
//   { "type": "SkeletonData",
//     "parts": ["Body", "Body/Head", "LegL", "LegR"],   the rig's parts, paths below the object
//     "defaultMix": 0.1,                                 seconds of cross-fade between animations
//     "animations": [ { "name": "Walk", "duration": 0.6,
//                       "parts": [ { "part": "LegL", "rotation": [ {"time": 0, "value": 20}, ...],
//                                    "position": [...], "scale": [...], "color": [...],
//                                    "sprite": [ {"time": 0, "value": "Art/LegA"} ] } ] } ] }
//
// Keys must be in time order and every timeline must name a listed part; anything else
// fails the load with an error naming the file and the place.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/content/DataAsset.h"

namespace engine::anim {

class SkeletonData : public content::DataAsset {
public:
    /// The parts of the rig, as paths below the animated object.
    std::vector<std::string> parts;
    /// Seconds two animations on one track cross-fade when one replaces the other.
    float defaultMix = 0;
    std::vector<Animation> animations;

    void Fields(content::FieldVisitor& v) override;
    /// Checks the keys and links each timeline to its part; throws ContentError with `where`
    /// in the message. Reading a file does this; data made in code calls it once filled.
    void Prepare(const std::string& where = "SkeletonData");

    /// The animation called `name`, or null.
    const Animation* Find(std::string_view name) const;
    /// For each part, the channels some animation keys (what the rig writes).
    const std::vector<unsigned>& channels() const { return _channels; }

private:
    std::vector<unsigned> _channels;
};

}  // namespace engine::anim
