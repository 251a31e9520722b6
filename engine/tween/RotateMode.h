#pragma once
// How a rotation tween gets from its start angles to its end angles.

namespace engine::tween {

enum class RotateMode {
    /// By the shortest way on each axis (never more than half a turn).
    Fast,
    /// Exactly as far as the numbers say: 0 to 720 makes two full turns.
    FastBeyond360,
};

}  // namespace engine::tween
