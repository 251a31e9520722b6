#pragma once
// Moves the audio engine on once a frame, at the frame's end, by the frame's real time: a
// silent output advances playback by that much and finished one-shots are tidied away.
#include "engine/audio/AudioEngine.h"
#include "engine/core/Runtime.h"

namespace engine::audio {

class AudioFrame : public FrameSystem {
public:
    explicit AudioFrame(AudioEngine& audio) : _audio(audio) {}
    void OnFrameEnd(Runtime& runtime) override { _audio.Update(runtime.time().unscaledDeltaTime); }

private:
    AudioEngine& _audio;
};

}  // namespace engine::audio
