#pragma once
// The output of windowed runs: SDL's audio device, mixing on SDL's audio thread.
#include <SDL_audio.h>

#include "engine/audio/IAudioBackend.h"

namespace engine::audio {

/// Opens the default output device for float stereo at the requested rate (SDL converts if the
/// hardware differs) and mixes in SDL's callback, under SDL's device lock. Playback time is the
/// callback's sample count; SDL goes on calling back in real time after a device is unplugged.
class SdlAudioBackend final : public IAudioBackend {
public:
    explicit SdlAudioBackend(int sampleRate = 48000, int bufferFrames = 1024);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool Start(IAudioStream& stream, std::string& error) override;
    void Stop() override;
    int SampleRate() const override { return _sampleRate; }
    void Lock() override;
    void Unlock() override;
    void Update(float unscaledSeconds) override;
    std::string_view Name() const override { return "SDL audio device"; }

private:
    static void Callback(void* userdata, Uint8* stream, int length);

    int _sampleRate;
    int _bufferFrames;
    IAudioStream* _stream = nullptr;
    SDL_AudioDeviceID _device = 0;
    bool _subsystemStarted = false;
};

}  // namespace engine::audio
