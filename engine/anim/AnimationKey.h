#pragma once
// One key of an animated value: the value at a time and the ease of the way to the next
// key. Numbers, vectors and colours blend between keys; switches and sprites hold until
// the next key. Read from content as {"time": 0.2, "value": [0, 0.1], "ease": "InOutSine"}.
#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseNames.h"

namespace engine::anim {

template <class T>
struct AnimationKey {
    float time = 0;
    T value{};
    /// The curve from this key to the next.
    tween::Ease ease = tween::Ease::Linear;

    void Fields(content::FieldVisitor& v) {
        v.Field("time", time);
        v.Field("value", value);
        v.Field("ease", ease);
    }
};

namespace keys {

inline float Blend(float a, float b, float t) {
    return Lerp(a, b, t);
}
inline Vec2 Blend(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
inline Vec3 Blend(Vec3 a, Vec3 b, float t) {
    return Vec3::Lerp(a, b, t);
}
inline Color Blend(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

template <class T>
constexpr bool kBlends = std::is_same_v<T, float> || std::is_same_v<T, Vec2> ||
                         std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;

/// True when the keys' times never go back.
template <class T>
bool InTimeOrder(const std::vector<AnimationKey<T>>& keys) {
    return std::is_sorted(keys.begin(), keys.end(),
                          [](const auto& a, const auto& b) { return a.time < b.time; });
}

/// The value at `time` of keys in time order (not empty): the first key's value before it,
/// the last one's after it.
template <class T>
T Sample(const std::vector<AnimationKey<T>>& keys, float time) {
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey<T>& k) { return t < k.time; });
    const AnimationKey<T>& b = *next;
    const AnimationKey<T>& a = *(next - 1);
    if constexpr (kBlends<T>) {
        float span = b.time - a.time;
        float u = span > 0 ? (time - a.time) / span : 1.0f;
        return Blend(a.value, b.value, tween::Evaluate(a.ease, u));
    } else {
        return a.value;
    }
}

/// The time of the last key, 0 for none.
template <class T>
float LastTime(const std::vector<AnimationKey<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

}  // namespace keys
}  // namespace engine::anim
