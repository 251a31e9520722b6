/*
 * Provides plain value types with float arithmetic, plus scalar helpers for blending, comparing
 * and angles. The operators return new values and only the compound assignments change their
 * object, so the longer methods are built by chaining the short ones, as Distance is from
 * subtraction and Length. The interpolations do not clamp their factor: a t outside 0 to 1 runs
 * past the end points, and callers who mind pass it through Clamp01 first.
 */
#pragma once
// Small value types shared by the whole engine: 2D and 3D vectors, colours, rectangles.
#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares the floats exactly; for computed values, Approximately on each component allows for
    // rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing: a distance under 5 is a squared length under 25.
    constexpr float SqrLength() const { return x * x + y * y; }
    /// The unit vector in the same direction, or zero for a (near) zero vector.
    Vec2 Normalized() const {
        float l = Length();
        // The threshold keeps a tiny length from being a divisor, where rounding noise would
        // decide the direction.
        return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    /// Moves `from` toward `to` by at most `maxDelta`.
    static Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDelta) {
        Vec2 d = to - from;
        float l = d.Length();
        // Returning the target itself prevents overshoot and makes repeated steps end on exactly
        // that value, so a caller can test for arrival with ==.
        if (l <= maxDelta || l < 1e-6f)
            return to;
        // From (0, 0) to (3, 4) with maxDelta 2, the length is 5, the direction (0.6, 0.8) and the
        // result (1.2, 1.6).
        return from + d / l * maxDelta;
    }
    /// Clamps the length to at most `maxLength`.
    Vec2 ClampLength(float maxLength) const {
        float l = Length();
        // Scales both components alike to keep the direction: (3, 4) clamped to 2.5 is multiplied
        // by 0.5 and gives (1.5, 2). The l > 0 test keeps a zero vector from being divided by its
        // length when maxLength is negative.
        return l > maxLength && l > 0 ? *this * (maxLength / l) : *this;
    }
};
constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected and lands at z = 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
};
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

/// A colour with components in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        // Each byte is shifted down, masked and divided by 255, so 0xFF8000 gives 1, about 0.502
        // and 0. Bits above the lowest 24 are ignored; alpha comes only from its own parameter.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
                alpha};
    }
};

/// An axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const {
        // All four edges count as inside, so a point on the border shared by two touching
        // rectangles is in both. A negative width or height contains nothing.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    // Equal ends give 0 rather than a division by zero. The result is not clamped: 25 between 10
    // and 20 gives 1.5. Ends in falling order work too, as both differences change sign.
    return a == b ? 0.0f : (v - a) / (b - a);
}
inline bool Approximately(float a, float b, float eps = 1e-5f) {
    // The tolerance is absolute, not relative: near 1000 neighbouring floats lie about 0.00006
    // apart, so the default eps accepts only equal values there.
    return std::fabs(a - b) <= eps;
}
/// The shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    // The remainder keeps the sign of the difference and stays within 360 either way, so one
    // correction by a full turn is enough. From 350 to 10 the difference is -340, which becomes
    // 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    // Including -180 here turns it into 180, so a half turn has one result whichever way it is
    // measured.
    if (d <= -180.0f)
        d += 360.0f;
    return d;
}

}  // namespace engine
