/*
 * Times one callback on the steady clock, so changes to the system's wall clock cannot distort the
 * result.
 */
#include "Utils/PerformanceCounter.h"

namespace Utils {

std::chrono::nanoseconds PerformanceCounter::Measure(const std::function<void()>& action) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    if (action)
        action();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start);
}

}  // namespace Utils
