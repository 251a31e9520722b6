#pragma once
// The noise channel of a virtual camera: a smooth random wander of the camera's position
// and roll. The profile says how far and how fast it wanders at full gain; the two gains
// scale those at run time (a screen shake drives both, from a peak down to 0). At zero
// amplitude gain the camera keeps still; at zero frequency gain the wander stops where it is.
#include <cstdint>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Math.h"

namespace engine::anim {

class CameraNoise {
public:
    /// Multiplies the profile's amplitudes.
    float amplitudeGain = 0;
    /// Multiplies the profile's frequency.
    float frequencyGain = 0;
    /// Profile: the widest wander in world units along x and y at gain 1.
    Vec2 positionAmplitude{0.1f, 0.1f};
    /// Profile: the widest roll in degrees at gain 1.
    float rotationAmplitude = 0.5f;
    /// Profile: wanders a second at gain 1.
    float frequency = 6;

    void Fields(content::FieldVisitor& v);

    /// Sets where in the noise this channel starts (cameras with different seeds wander
    /// differently).
    void Seed(std::uint32_t seed);
    /// Moves the noise on by `deltaTime` seconds.
    void Advance(float deltaTime);
    /// The present offset of the camera's position, and of its roll in degrees.
    Vec2 PositionOffset() const;
    float RotationOffset() const;

    /// Smooth noise in [-1, 1] along one line: equal at equal `x`, continuous, and 0 at
    /// every whole `x`.
    static float Smooth(double x, std::uint32_t channel);

private:
    double _time = 0;
    std::uint32_t _seed = 0x9e3779b9u;
};

}  // namespace engine::anim
