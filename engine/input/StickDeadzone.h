#pragma once
// Shared by the devices with sticks: raw SDL axis values to a stick vector at rest when
// barely touched.
#include <algorithm>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine::input {

/// Below this deflection a stick reads as centred, above the upper one as fully deflected.
inline constexpr float kStickDeadzoneMin = 0.125f;
inline constexpr float kStickDeadzoneMax = 0.925f;

/// An SDL axis value (-32768 … 32767) as -1 … 1.
inline float NormalizeAxis(std::int16_t raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

/// Rescales the deflection so [min, max] maps to [0, 1], keeping the direction.
inline Vec2 ApplyStickDeadzone(Vec2 v) {
    float length = v.Length();
    if (length < kStickDeadzoneMin)
        return {};
    float scaled =
        std::min(1.0f, (length - kStickDeadzoneMin) / (kStickDeadzoneMax - kStickDeadzoneMin));
    return v * (scaled / length);
}

}  // namespace engine::input
