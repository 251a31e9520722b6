#pragma once
// One animation playing on one track of an AnimationState: its clock, loop flag, speed,
// weight, blend and the cross-fade from the entry it replaced.
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/MixBlend.h"

namespace engine::anim {

class TrackEntry {
public:
    TrackEntry(const Animation& animation, int trackIndex, bool looping)
        : loop(looping), _animation(&animation), _trackIndex(trackIndex) {}

    const Animation& animation() const { return *_animation; }
    const std::string& animationName() const { return _animation->name; }
    int trackIndex() const { return _trackIndex; }

    /// Starts over at the end instead of holding the last pose.
    bool loop;
    /// Multiplies the state's time scale for this entry.
    float timeScale = 1;
    /// Weight of this track's pose over the tracks below (0 to 1).
    float alpha = 1;
    /// Seconds over which this entry fades in over the one it replaced.
    float mixDuration = 0;
    MixBlend mixBlend = MixBlend::Replace;

    /// Seconds this entry has played (scaled).
    float trackTime() const { return _trackTime; }
    /// Seconds into the animation: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    /// A non-looping entry that reached its end.
    bool IsComplete() const { return !loop && _trackTime >= _animation->duration; }
    /// The entry being faded out, or null.
    const TrackEntry* mixingFrom() const { return _mixingFrom.get(); }
    float mixTime() const { return _mixTime; }

private:
    friend class AnimationState;

    const Animation* _animation;
    int _trackIndex;
    float _trackTime = 0;
    float _mixTime = 0;
    std::shared_ptr<TrackEntry> _mixingFrom;
};

}  // namespace engine::anim
