#pragma once
// Timing of a piece of work with the monotonic high-resolution clock.
#include <chrono>
#include <functional>

namespace Utils {

class PerformanceCounter {
public:
    /// Runs `action` (if it is not empty) between a start and a stop of a stopwatch and returns
    /// the time in between. An exception thrown by the action passes through to the caller.
    static std::chrono::nanoseconds Measure(const std::function<void()>& action);
};

}  // namespace Utils
