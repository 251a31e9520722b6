#pragma once
// One bus of the mixer: a named group with a volume, under a parent group.
#include <atomic>
#include <string>

namespace engine::audio {

/// A group of the mixer tree. Its volume is in decibels and scales everything routed to it and
/// to its children. The tree is fixed once the mixer is built; the volume may change at any
/// time on the main thread and is read by the audio thread without a lock.
class AudioMixerGroup {
public:
    /// Made by the mixer while it is built; `parent` is null only for the root.
    AudioMixerGroup(std::string name, AudioMixerGroup* parent, float volumeDecibels);
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    /// The group's own name ("Effects").
    const std::string& Name() const { return _name; }
    /// Names from the root down, joined by '/' ("Master/Effects").
    const std::string& Path() const { return _path; }
    /// The group above this one; null for the root.
    AudioMixerGroup* Parent() const { return _parent; }

    /// The group's own level in decibels (negative infinity is silence).
    float VolumeDecibels() const { return _volumeDecibels.load(std::memory_order_relaxed); }
    /// Sets the level; the mixer clamps and validates before calling this.
    void SetVolumeDecibels(float decibels);
    /// The group's own linear gain.
    float Gain() const { return _gain.load(std::memory_order_relaxed); }
    /// The gain a source routed here gets: this group's gain times that of every group above.
    float EffectiveGain() const;

private:
    std::string _name;
    std::string _path;
    AudioMixerGroup* _parent;
    std::atomic<float> _volumeDecibels;
    std::atomic<float> _gain;
};

}  // namespace engine::audio
