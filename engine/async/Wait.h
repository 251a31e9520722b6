#pragma once
// Waits for timed routines and tasks: `co_await WaitSeconds(1.5f);`. They are resumed in the
// routines phase of the frame in which the wait is over.
#include <coroutine>
#include <functional>

#include "engine/async/Promise.h"
#include "engine/async/Scheduler.h"

namespace engine::async {

class WaitAwaiter {
public:
    WaitAwaiter(WaitKind kind, double seconds, std::function<bool()> until = {})
        : _kind(kind), _seconds(seconds), _until(std::move(until)) {}

    bool await_ready() const {
        if (_kind == WaitKind::Until)
            return _until && _until();
        return false;
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        static_assert(std::is_base_of_v<PromiseBase, P>, "waits work inside routines and tasks");
        auto& routine = h.promise().routine;
        Scheduler* s = routine && routine->scheduler ? routine->scheduler : Scheduler::Current();
        if (!s)
            return;  // no frame loop: the coroutine stays parked for good
        s->Park(h, _kind, _seconds, std::move(_until), h.promise().alive, h.promise().routine);
    }
    void await_resume() const {}

private:
    WaitKind _kind;
    double _seconds;
    std::function<bool()> _until;
};

/// Waits this many seconds of game time (stands still at time scale 0).
inline WaitAwaiter WaitSeconds(double seconds) {
    return {WaitKind::GameSeconds, seconds};
}
/// Waits this many seconds of frame time, whatever the time scale.
inline WaitAwaiter WaitUnscaledSeconds(double seconds) {
    return {WaitKind::UnscaledSeconds, seconds};
}
/// Waits for the next frame's routines phase.
inline WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0};
}
/// Resumes in the first routines phase in which `condition` holds (at once if it holds now).
/// Name a lambda that captures something with a destructor (a shared or weak pointer, a
/// string) before the co_await: GCC 12 destroys such a closure twice when it is written inside
/// the co_await expression itself.
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitKind::Until, 0, std::move(condition)};
}

}  // namespace engine::async
