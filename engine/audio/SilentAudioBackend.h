#pragma once
// The output of headless runs: no device, but playback time moves with the frames.
#include <cstdint>

#include "engine/audio/IAudioBackend.h"

namespace engine::audio {

/// Plays nothing. Each Update advances the stream by the frame's unscaled time, so clips end,
/// loops wrap and delays run out exactly as with a device. Everything happens on the main
/// thread, so the lock does nothing.
class SilentAudioBackend final : public IAudioBackend {
public:
    explicit SilentAudioBackend(int sampleRate = 48000);

    bool Start(IAudioStream& stream, std::string& error) override;
    void Stop() override { _stream = nullptr; }
    int SampleRate() const override { return _sampleRate; }
    void Lock() override {}
    void Unlock() override {}
    /// Advances the stream by `unscaledSeconds` (whole frames; the remainder carries over).
    /// Negative and non-finite times are ignored.
    void Update(float unscaledSeconds) override;
    std::string_view Name() const override { return "silent"; }

private:
    int _sampleRate;
    IAudioStream* _stream = nullptr;
    double _pendingFrames = 0;
};

}  // namespace engine::audio
