#pragma once
// Conversions between mixer levels in decibels and the linear gain applied to samples.
#include <cmath>
#include <limits>

namespace engine::audio {

/// The loudest level a mixer parameter accepts; anything above is clamped to it so a bad
/// setting cannot blow up the output.
inline constexpr float kMaxDecibels = 20.0f;

/// Linear gain for a level in decibels: 0 dB is 1, about -6.02 dB is 0.5, negative infinity
/// is silence. NaN counts as silence too.
inline float DecibelsToGain(float decibels) {
    if (std::isnan(decibels) || decibels == -std::numeric_limits<float>::infinity())
        return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

/// Level in decibels for a linear gain: 20 * log10(gain); 0 (or less) gives negative infinity.
inline float GainToDecibels(float gain) {
    if (!(gain > 0.0f))
        return -std::numeric_limits<float>::infinity();
    return 20.0f * std::log10(gain);
}

}  // namespace engine::audio
