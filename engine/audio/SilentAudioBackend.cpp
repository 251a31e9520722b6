#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine::audio {

SilentAudioBackend::SilentAudioBackend(int sampleRate) : _sampleRate(sampleRate) {
    assert(sampleRate > 0);
}

bool SilentAudioBackend::Start(IAudioStream& stream, std::string& error) {
    error.clear();
    _stream = &stream;
    _pendingFrames = 0;
    return true;
}

void SilentAudioBackend::Update(float unscaledSeconds) {
    if (!_stream || !std::isfinite(unscaledSeconds) || unscaledSeconds <= 0)
        return;
    _pendingFrames += static_cast<double>(unscaledSeconds) * _sampleRate;
    // A hair of tolerance so 0.1 s of float time still counts as its full 4800 frames.
    double whole = std::floor(_pendingFrames + 1e-3);
    _pendingFrames = std::max(0.0, _pendingFrames - whole);
    if (whole > 0)
        _stream->Advance(static_cast<std::int64_t>(whole));
}

}  // namespace engine::audio
