#pragma once
// The tracks of an animated rig. Track 0 carries the base animation (idle, walk, attack);
// higher tracks lie over it (a hit). Each frame Update moves the clocks on and reports the
// completions; Apply builds the pose, track by track, and writes it onto the rig.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"

namespace engine::anim {

class AnimationState {
public:
    /// Tracks above this are refused (content naming track 1000 is a mistake, not a wish).
    static constexpr int kMaxTracks = 16;

    /// The animations the tracks are played from; null plays nothing.
    void SetData(const SkeletonData* data) { _data = data; }
    const SkeletonData* data() const { return _data; }

    /// Plays the animation called `name` on `track`, replacing what plays there (cross-faded
    /// over the data's default mix). Returns the new entry, valid until the track moves on;
    /// null, with an error logged, when there is no such animation or track.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    /// Fades the track out to nothing over `mixDuration` seconds; the tracks below then
    /// show alone.
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    /// Stops the track at once.
    void ClearTrack(int track);
    void ClearTracks();
    /// What plays on `track`, or null.
    TrackEntry* GetCurrent(int track) const;

    /// Moves every track on by `deltaTime` seconds, then raises Complete.
    void Update(float deltaTime);
    /// Poses `skeleton` from the tracks and writes the pose onto its parts.
    void Apply(Skeleton& skeleton);

private:
    // The tracks an actor plays (a base and one lying over it) are kept in place and the
    // rest in a list: with the speed they come first, so a frame's pass over a crowd's
    // clocks reads them beside the owner instead of fetching a list of its own for each.
    static constexpr size_t kTracksInPlace = 2;
    std::shared_ptr<TrackEntry> _inPlace[kTracksInPlace];
    std::uint8_t _trackCount = 0;  // one above the highest track ever set since the last clear

public:
    /// Multiplies the speed of every track.
    float timeScale = 1;

    /// Raised after Update for every entry that reached the end of its animation (at every
    /// pass of a looping one). Handlers may change the tracks.
    Event<const TrackEntry&> Complete;

private:
    std::shared_ptr<TrackEntry>& Slot(size_t track) {
        return track < kTracksInPlace ? _inPlace[track] : _moreTracks[track - kTracksInPlace];
    }
    const std::shared_ptr<TrackEntry>& Slot(size_t track) const {
        return track < kTracksInPlace ? _inPlace[track] : _moreTracks[track - kTracksInPlace];
    }

    bool ValidTrack(int track) const;
    std::shared_ptr<TrackEntry> Place(int track, const Animation& animation, bool loop,
                                      float mixDuration);
    void Pose(const TrackEntry& entry, const std::vector<Skeleton::PartPose>& base,
              std::vector<Skeleton::PartPose>& out, size_t depth);
    // An entry that left its track (and the ones it faded from) is kept for the next Place,
    // which takes it once nothing else holds it: a state set afresh at every hand-out of a
    // pooled object stops allocating.
    void Retire(std::shared_ptr<TrackEntry> entry);
    std::shared_ptr<TrackEntry> TakeSpare();

    const SkeletonData* _data = nullptr;
    std::vector<std::shared_ptr<TrackEntry>> _moreTracks;  // from track kTracksInPlace on
    std::vector<std::shared_ptr<TrackEntry>> _completed;
    std::vector<std::shared_ptr<TrackEntry>> _spare;
    // Scratch poses, one per depth of cross-fading, kept to spare allocations. A deque, so
    // growing it deeper leaves the poses in use where they are.
    std::deque<std::vector<Skeleton::PartPose>> _scratch;
};

}  // namespace engine::anim
