#include "engine/core/Random.h"

#include <utility>

namespace engine {

float Random::Range(float min, float max) {
    if (min > max)
        std::swap(min, max);
    // 24 random bits over 2^24 - 1 reach both ends of the range exactly.
    auto bits = static_cast<float>(_engine() >> 40);
    float unit = bits / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * unit;
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(_engine);
}

}  // namespace engine
