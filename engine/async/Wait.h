#pragma once
// Waits for timed routines and tasks: `co_await WaitSeconds(1.5f);` in a routine, which waits
// on the scheduler it was started on, and `co_await WaitSeconds(scheduler, 1.5f);` in a task,
// which names the scheduler it waits on. They are resumed in the routines phase of the frame
// in which the wait is over.
#include <coroutine>
#include <functional>

#include "engine/async/Promise.h"
#include "engine/async/Scheduler.h"

namespace engine::async {

class WaitAwaiter {
public:
    WaitAwaiter(Scheduler* scheduler, WaitKind kind, double seconds,
                std::function<bool()> until = {})
        : _scheduler(scheduler), _kind(kind), _seconds(seconds), _until(std::move(until)) {}

    bool await_ready() const {
        if (_kind == WaitKind::Until)
            return _until && _until();
        return false;
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        static_assert(std::is_base_of_v<PromiseBase, P>, "waits work inside routines and tasks");
        auto& routine = h.promise().routine;
        Scheduler* s = _scheduler ? _scheduler : routine ? routine->scheduler : nullptr;
        if (!s)
            Scheduler::WaitWithoutScheduler();
        s->Park(h, _kind, _seconds, std::move(_until), h.promise().alive, h.promise().routine);
    }
    void await_resume() const {}

private:
    Scheduler* _scheduler;
    WaitKind _kind;
    double _seconds;
    std::function<bool()> _until;
};

/// Waits this many seconds of game time (stands still at time scale 0).
inline WaitAwaiter WaitSeconds(double seconds) {
    return {nullptr, WaitKind::GameSeconds, seconds};
}
inline WaitAwaiter WaitSeconds(Scheduler& frames, double seconds) {
    return {&frames, WaitKind::GameSeconds, seconds};
}
/// Waits this many seconds of frame time, whatever the time scale.
inline WaitAwaiter WaitUnscaledSeconds(double seconds) {
    return {nullptr, WaitKind::UnscaledSeconds, seconds};
}
inline WaitAwaiter WaitUnscaledSeconds(Scheduler& frames, double seconds) {
    return {&frames, WaitKind::UnscaledSeconds, seconds};
}
/// Waits for the next frame's routines phase.
inline WaitAwaiter NextFrame() {
    return {nullptr, WaitKind::NextFrame, 0};
}
inline WaitAwaiter NextFrame(Scheduler& frames) {
    return {&frames, WaitKind::NextFrame, 0};
}
/// Resumes in the first routines phase in which `condition` holds (at once if it holds now).
/// Name a lambda that captures something with a destructor (a shared or weak pointer, a
/// string) before the co_await: GCC 12 destroys such a closure twice when it is written inside
/// the co_await expression itself.
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {nullptr, WaitKind::Until, 0, std::move(condition)};
}
inline WaitAwaiter WaitUntil(Scheduler& frames, std::function<bool()> condition) {
    return {&frames, WaitKind::Until, 0, std::move(condition)};
}

}  // namespace engine::async
