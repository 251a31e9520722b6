#pragma once
// The arithmetic value tweens need on every value kind they animate: floats, 2D and 3D
// vectors and colours (component by component). Internal to the tween module.
#include <cmath>

#include "engine/core/Math.h"

namespace engine::tween::math {

inline float Add(float a, float b) {
    return a + b;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Add(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

inline float Sub(float a, float b) {
    return a - b;
}
inline Vec2 Sub(Vec2 a, Vec2 b) {
    return a - b;
}
inline Vec3 Sub(Vec3 a, Vec3 b) {
    return a - b;
}
inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

inline float Mul(float a, float s) {
    return a * s;
}
inline Vec2 Mul(Vec2 a, float s) {
    return a * s;
}
inline Vec3 Mul(Vec3 a, float s) {
    return a * s;
}
inline Color Mul(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

/// How far a change travels, for speed-based durations.
inline float Magnitude(float v) {
    return std::fabs(v);
}
inline float Magnitude(Vec2 v) {
    return v.Length();
}
inline float Magnitude(Vec3 v) {
    return v.Length();
}
inline float Magnitude(Color c) {
    return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a);
}

/// The change from one set of angles (degrees) to another by the shortest way on each axis.
inline float ShortestAngles(float from, float to) {
    return DeltaAngle(from, to);
}
inline Vec3 ShortestAngles(Vec3 from, Vec3 to) {
    return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
}

}  // namespace engine::tween::math
