/*
 * Keeps each level both in decibels and as a linear gain, converted when it is set, so mixing only
 * multiplies gains up the parent chain.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/Decibels.h"

namespace engine::audio {

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixerGroup* parent, float volumeDecibels)
    : _name(std::move(name)),
      _path(parent ? parent->Path() + "/" + _name : _name),
      _parent(parent),
      _volumeDecibels(volumeDecibels),
      _gain(DecibelsToGain(volumeDecibels)) {}

void AudioMixerGroup::SetVolumeDecibels(float decibels) {
    _volumeDecibels.store(decibels, std::memory_order_relaxed);
    _gain.store(DecibelsToGain(decibels), std::memory_order_relaxed);
}

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    // Gains of 0.5 here and 0.5 in the parent give 0.25; a zero anywhere above silences the group.
    for (const AudioMixerGroup* g = this; g; g = g->_parent) gain *= g->Gain();
    return gain;
}

}  // namespace engine::audio
