#pragma once
// Scope guard that holds a backend's lock.
#include "engine/audio/IAudioBackend.h"

namespace engine::audio {

/// Locks `backend` for the guard's scope, keeping the mixing thread out of shared state.
class AudioDeviceLock {
public:
    explicit AudioDeviceLock(IAudioBackend& backend) : _backend(backend) { _backend.Lock(); }
    ~AudioDeviceLock() { _backend.Unlock(); }
    AudioDeviceLock(const AudioDeviceLock&) = delete;
    AudioDeviceLock& operator=(const AudioDeviceLock&) = delete;

private:
    IAudioBackend& _backend;
};

}  // namespace engine::audio
