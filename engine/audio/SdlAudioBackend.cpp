#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <cstring>

namespace engine::audio {

SdlAudioBackend::SdlAudioBackend(int sampleRate, int bufferFrames)
    : _sampleRate(sampleRate), _bufferFrames(bufferFrames) {}

SdlAudioBackend::~SdlAudioBackend() {
    Stop();
}

bool SdlAudioBackend::Start(IAudioStream& stream, std::string& error) {
    error.clear();
    Stop();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    _subsystemStarted = true;
    _stream = &stream;

    SDL_AudioSpec want{};
    want.freq = _sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(_bufferFrames);
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes, so the mix always runs
    // at our rate and layout.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        error = SDL_GetError();
        Stop();
        return false;
    }
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioBackend::Stop() {
    if (_device != 0) {
        // Closing waits for a running callback to return, so the stream is free afterwards.
        SDL_CloseAudioDevice(_device);
        _device = 0;
    }
    if (_subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystemStarted = false;
    }
    _stream = nullptr;
}

void SdlAudioBackend::Lock() {
    if (_device != 0)
        SDL_LockAudioDevice(_device);
}

void SdlAudioBackend::Unlock() {
    if (_device != 0)
        SDL_UnlockAudioDevice(_device);
}

void SdlAudioBackend::Update(float /*unscaledSeconds*/) {
    // Playback time comes from the callback's sample count. SDL keeps calling back at the
    // device's pace even after the device is unplugged, so there is nothing to catch up here.
}

void SdlAudioBackend::Callback(void* userdata, Uint8* stream, int length) {
    // SDL holds the device lock while it calls us.
    auto* self = static_cast<SdlAudioBackend*>(userdata);
    int frames = length / static_cast<int>(2 * sizeof(float));
    if (self->_stream && frames > 0) {
        self->_stream->Render(reinterpret_cast<float*>(stream), frames);
    } else {
        std::memset(stream, 0, static_cast<size_t>(length));
    }
}

}  // namespace engine::audio
