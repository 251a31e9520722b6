#pragma once
// The sound output behind the engine: an audio device, or silence that still keeps time.
#include <string>
#include <string_view>

#include "engine/audio/IAudioStream.h"

namespace engine::audio {

/// An output for the engine's mix. The engine starts it once, locks it around every change to
/// state the mixing reads, forwards the frame's unscaled time to it and stops it before
/// anything the stream uses goes away.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    /// Begins pulling from `stream`. False, with a one-line reason in `error`, when the output
    /// cannot be opened; the engine then falls back to silence.
    virtual bool Start(IAudioStream& stream, std::string& error) = 0;
    /// Stops pulling; once it returns the stream is no longer called. Safe to call twice.
    virtual void Stop() = 0;
    /// Frames per second of the mix (fixed for the backend's life).
    virtual int SampleRate() const = 0;
    /// Keeps the mixing thread out while the main thread changes shared state. Not nested.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    /// Called once per frame on the main thread with the frame's unscaled seconds.
    virtual void Update(float unscaledSeconds) = 0;
    /// A short name for log lines ("SDL audio device", "silent").
    virtual std::string_view Name() const = 0;
};

}  // namespace engine::audio
