#pragma once
// What a backend pulls sound from: the engine's mix of every playing source.
#include <cstdint>

namespace engine::audio {

/// The sound a backend plays. Both calls are made with the backend's lock held, from
/// whichever thread the backend mixes on.
class IAudioStream {
public:
    virtual ~IAudioStream() = default;
    /// Overwrites `frames` interleaved stereo frames at `out` with the next stretch of the mix
    /// and moves playback on by as much.
    virtual void Render(float* out, int frames) = 0;
    /// Moves playback on by `frames` without producing sound (a silent backend keeps time).
    virtual void Advance(std::int64_t frames) = 0;
};

}  // namespace engine::audio
