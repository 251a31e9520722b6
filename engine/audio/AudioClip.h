#pragma once
// A decoded sound: interleaved stereo float samples at the engine's mixing rate.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

/// Immutable sample data shared between the sources that play it. Sources hold clips through
/// `std::shared_ptr<const AudioClip>`, so a clip lives while anything still plays it.
class AudioClip {
public:
    /// `stereoSamples` holds left/right pairs; a trailing odd sample is dropped.
    AudioClip(std::string name, int sampleRate, std::vector<float> stereoSamples);

    /// The clip's name: its file name without folder and extension ("Shot" for "Audio/Shot.wav").
    const std::string& Name() const { return _name; }
    /// Frames per second of the sample data.
    int SampleRate() const { return _sampleRate; }
    /// Number of stereo frames.
    std::int64_t FrameCount() const { return static_cast<std::int64_t>(_samples.size() / 2); }
    /// Length in seconds.
    float Length() const;
    /// Interleaved left/right samples, FrameCount() * 2 of them.
    std::span<const float> Samples() const { return _samples; }

private:
    std::string _name;
    int _sampleRate;
    std::vector<float> _samples;
};

}  // namespace engine::audio
