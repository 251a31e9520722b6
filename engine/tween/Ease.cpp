/*
 * Turns a tween's progress into the share of the change to apply, and converts eases to and from
 * their names. Evaluate settles both ends itself and hands only progress strictly between 0 and 1
 * to Curve, which picks the formula. Most in-out eases are built by InOut from their in curve, and
 * the name lookups both scan kEaseNames.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine::tween {

namespace {

// Makes the back curves overshoot by about 10 percent.
constexpr float kBack = 1.70158f;
// InOut halves its curve, so the constant is larger: an overshoot of about 0.2 is 0.1 after
// halving.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas that meet at 1 where t is 1/d, 2/d and 2.5/d, with ever shallower dips to 0.75,
// 0.9375 and 0.984375. For example, t = 0.5 falls in the second and gives about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A sine whose swing grows towards the end; the quarter-period shift s makes it reach exactly 1 at
// t = 1. At t = 0 it is only near 0, which is why Evaluate settles the ends.
float InElastic(float t) {
    constexpr float s = kElasticPeriod / 4;
    float u = t - 1;
    return -std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / kElasticPeriod);
}

// The mirror of InElastic, 1 - InElastic(1 - t), written out: the swing starts large and dies away
// around 1.
float OutElastic(float t) {
    constexpr float s = kElasticPeriod / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod) + 1;
}

// An in-out curve made of an in curve for the first half and its mirror for the second.
template <class In>
float InOut(float t, In in) {
    // The halves meet at 0.5 because in(1) is 1. With a square curve, t = 0.75 gives 1 - 0.25 / 2
    // = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return InOut(t, [](float u) { return u * u; });
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return InOut(t, [](float u) { return u * u * u; });
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return InOut(t, [](float u) { return u * u * u * u; });
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return InOut(t, [](float u) { return u * u * u * u * u; });
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return InOut(t, [](float u) { return std::pow(2.0f, 10 * u - 10); });
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return InOut(t, [](float u) { return 1 - std::sqrt(1 - u * u); });
        case Ease::InBack:
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InOutBack:
            return InOut(t, [](float u) { return u * u * ((kBackInOut + 1) * u - kBackInOut); });
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOut(t, InElastic);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float u) { return 1 - OutBounce(1 - u); });
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

}  // namespace

// The negated test also sends a NaN progress to 0, which a plain t <= 0 would let through to the
// curve.
float Evaluate(Ease ease, float t) {
    // The ends are exact whatever the curve's rounding, so a finished tween lands on its value.
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    return Curve(ease, t);
}

std::string_view EaseName(Ease ease) {
    for (auto& [e, name] : kEaseNames)
        if (e == ease)
            return name;
    return "Linear";
}

// The match is exact, including case.
bool ParseEase(std::string_view name, Ease& out) {
    for (auto& [e, n] : kEaseNames)
        if (name == n) {
            out = e;
            return true;
        }
    return false;
}

}  // namespace engine::tween
