/*
 * Keeps the sample vector at an even length, which the frame count and the length in seconds are
 * both derived from.
 */
#include "engine/audio/AudioClip.h"

#include <cassert>

namespace engine::audio {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> stereoSamples)
    : _name(std::move(name)), _sampleRate(sampleRate), _samples(std::move(stereoSamples)) {
    assert(sampleRate > 0);
    // Five samples become four, that is two whole frames.
    if (_samples.size() % 2 != 0)
        _samples.pop_back();
}

float AudioClip::Length() const {
    return static_cast<float>(static_cast<double>(FrameCount()) / _sampleRate);
}

}  // namespace engine::audio
