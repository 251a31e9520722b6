#pragma once
// A seedable random source. Floats come from closed ranges, whole numbers from
// half-open ones.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _engine(seed) {}

    /// Starts the sequence again from `seed`.
    void Seed(std::uint64_t seed) { _engine.seed(seed); }

    /// A float in [min, max]; with min > max the two are swapped.
    float Range(float min, float max);

    /// A whole number in [min, max); returns min when the range is empty.
    int Range(int min, int max);

    /// A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    std::mt19937_64& Engine() { return _engine; }

private:
    std::mt19937_64 _engine;
};

}  // namespace engine
