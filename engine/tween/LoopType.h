#pragma once
// How a looping tween begins its next pass.

namespace engine::tween {

enum class LoopType {
    /// Every pass starts again from the beginning.
    Restart,
    /// Passes alternate forwards and backwards (back and forth).
    Yoyo,
};

}  // namespace engine::tween
