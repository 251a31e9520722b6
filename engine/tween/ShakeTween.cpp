/*
 * Plays a shake back from a fixed list of offsets. The constructor draws every random point once,
 * so a restart repeats the same path. Render turns the eased share of the pass into a place
 * between two neighbouring points and adds that offset to the start value read in Startup.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

ShakeTween::ShakeTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                       float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut,
                       Random& random)
    : _getter(std::move(getter)), _setter(std::move(setter)) {
    duration = std::max(seconds, 0.0f);
    ease = Ease::Linear;
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    int swings = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    _points.reserve(static_cast<size_t>(swings) + 2);
    _points.push_back({});
    float angle = random.Range(0.0f, 360.0f);
    float side = random.Value() < 0.5f ? 1.0f : -1.0f;
    for (int i = 0; i < swings; ++i) {
        if (i > 0) {
            angle += 180 + random.Range(-randomness, randomness);
            side = -side;
        }
        // With 5 swings the factors run 1, 0.8, 0.6, 0.4, 0.2; the zero point added after the loop
        // finishes the fade.
        float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
        float rad = angle * kDegToRad;
        float zShare = 1 - random.Range(0.0f, randomness / 180) * 0.5f;
        _points.push_back(Vec3{strength.x * std::cos(rad), strength.y * std::sin(rad),
                               strength.z * side * zShare} *
                          fade);
    }
    _points.push_back({});
}

void ShakeTween::Render(double, double to, bool) {
    float share = EasedShare(to);
    auto segments = static_cast<float>(_points.size() - 1);
    float x = share * segments;
    // At share 1 with 7 points, x is 6: k is held at 5 and f becomes 1, which shows the last point
    // without reading past the list.
    auto k = static_cast<size_t>(std::clamp(std::floor(x), 0.0f, segments - 1));
    float f = std::clamp(x - static_cast<float>(k), 0.0f, 1.0f);
    _setter(_start + Vec3::Lerp(_points[k], _points[k + 1], f));
}

}  // namespace engine::tween
