#pragma once
// Keeps a real-time frame loop to its target frame rate. Frames fall due at deadlines one
// frame apart, so a wait that oversleeps (as the system's sleeps do) is made up by a shorter
// one next time and the rate holds on average. A loop that falls more than a frame behind
// counts afresh from there rather than rushing through the frames it missed.
#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Called after each frame, with when the frame began and when its work ended: how long
    /// to wait before the next frame at `frameRate` frames a second (60 when not positive);
    /// zero when the next frame is due already.
    Clock::duration NextWait(Clock::time_point frameBegan, Clock::time_point now, int frameRate) {
        const auto frame = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / (frameRate > 0 ? frameRate : 60)));
        if (!_started) {
            _started = true;
            _due = frameBegan;
        }
        _due += frame;
        if (now - _due > frame)
            _due = now;
        return _due > now ? _due - now : Clock::duration::zero();
    }

private:
    Clock::time_point _due;
    bool _started = false;
};

}  // namespace engine
