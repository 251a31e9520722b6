#include "engine/anim/CameraNoise.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

namespace {

// A well-mixed hash of a lattice point and a channel.
std::uint32_t Hash(std::int64_t i, std::uint32_t channel) {
    auto h = static_cast<std::uint32_t>(i) * 0x27d4eb2du ^ channel * 0x165667b1u;
    h ^= h >> 15;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

// A gradient in [-1, 1] at lattice point `i`.
float Gradient(std::int64_t i, std::uint32_t channel) {
    return static_cast<float>(Hash(i, channel) & 0xffffu) / 32767.5f - 1.0f;
}

}  // namespace

void CameraNoise::Fields(content::FieldVisitor& v) {
    v.Field("amplitudeGain", amplitudeGain);
    v.Field("frequencyGain", frequencyGain);
    v.Field("positionAmplitude", positionAmplitude);
    v.Field("rotationAmplitude", rotationAmplitude);
    v.Field("frequency", frequency);
}

float CameraNoise::Smooth(double x, std::uint32_t channel) {
    // Gradient noise: each whole x has a random slope; between them a quintic fade blends
    // the two slopes' lines, so the curve and its slope are continuous.
    double cell = std::floor(x);
    auto i = static_cast<std::int64_t>(cell);
    auto f = static_cast<float>(x - cell);
    float a = Gradient(i, channel) * f;
    float b = Gradient(i + 1, channel) * (f - 1);
    float fade = f * f * f * (f * (f * 6 - 15) + 10);
    // The raw range is about [-0.5, 0.5].
    return std::clamp(2 * (a + (b - a) * fade), -1.0f, 1.0f);
}

void CameraNoise::Seed(std::uint32_t seed) {
    _seed = seed;
}

void CameraNoise::Advance(float deltaTime) {
    if (deltaTime > 0)
        _time += static_cast<double>(deltaTime) * frequency * frequencyGain;
}

Vec2 CameraNoise::PositionOffset() const {
    if (amplitudeGain == 0)
        return {};
    // Two octaves on each axis, the second smaller and quicker, so the wander is not regular.
    auto axis = [&](std::uint32_t c) {
        return Smooth(_time, _seed + c) * 0.7f + Smooth(_time * 2.17 + 13.1, _seed + c + 7) * 0.3f;
    };
    return {positionAmplitude.x * amplitudeGain * axis(1),
            positionAmplitude.y * amplitudeGain * axis(2)};
}

float CameraNoise::RotationOffset() const {
    if (amplitudeGain == 0)
        return 0;
    float n = Smooth(_time, _seed + 3) * 0.7f + Smooth(_time * 2.17 + 5.3, _seed + 11) * 0.3f;
    return rotationAmplitude * amplitudeGain * n;
}

}  // namespace engine::anim
