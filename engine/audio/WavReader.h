#pragma once
// Decodes RIFF/WAVE files held in memory into clips at the engine's mixing rate.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

/// Reads uncompressed WAV data: integer PCM of 8, 16, 24 or 32 bits and float of 32 or 64
/// bits, plain or in the extensible header, mono or stereo, 8 kHz to 192 kHz, at most five
/// minutes long. Mono is spread to both channels and the rate is converted to the target.
class WavReader {
public:
    /// Decodes `bytes` into a clip named `name` at `targetSampleRate`. Returns null on malformed
    /// or unsupported data and puts a one-line reason into `error`; never reads outside `bytes`.
    static std::unique_ptr<AudioClip> Read(std::span<const std::uint8_t> bytes, std::string name,
                                           int targetSampleRate, std::string& error);
};

}  // namespace engine::audio
