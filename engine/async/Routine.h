#pragma once
// Timed routines: coroutines started on a scene object, resumed once per frame after their
// wait, and ended when the object is deactivated or destroyed, or through their handle.
//
//   Routine Blink(SpriteRenderer& s) { for (;;) { s.visible = !s.visible; co_await
//   WaitSeconds(0.5); } } RoutineHandle h = StartRoutine(*this, Blink(sprite));
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>

#include "engine/async/Promise.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Component.h"

namespace engine::async {

class [[nodiscard]] Routine {
public:
    struct promise_type : PromiseBase {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto c = h.promise().continuation;
                return c ? c : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h)
                _h.destroy();
            _h = o._h;
            o._h = {};
        }
        return *this;
    }
    ~Routine() {
        if (_h)
            _h.destroy();
    }

    /// Awaiting a routine from another runs it to its end as part of the caller. Only a
    /// routine awaits one: its waits need the caller's scheduler, and its frame the caller.
    bool await_ready() const { return !_h || _h.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
        static_assert(std::is_same_v<P, promise_type>, "a routine is awaited by routines only");
        _h.promise().continuation = parent;
        _h.promise().routine = parent.promise().routine;
        return _h;
    }
    void await_resume() {
        if (_h && _h.promise().error)
            std::rethrow_exception(_h.promise().error);
    }

    /// Hands the frame over (the scheduler takes it).
    std::coroutine_handle<promise_type> Release() {
        auto h = _h;
        _h = {};
        return h;
    }

private:
    std::coroutine_handle<promise_type> _h;
};

/// Controls a started routine; a default handle refers to none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::weak_ptr<RoutineState> state, Scheduler* scheduler)
        : _state(std::move(state)), _scheduler(scheduler) {}
    /// Ends the routine if it is still running.
    void Stop();
    bool IsRunning() const;

private:
    std::weak_ptr<RoutineState> _state;
    Scheduler* _scheduler = nullptr;
};

/// Starts `routine` on `owner` and runs it to its first wait. Refused (logged) when the
/// object is inactive, as the routine would end at once anyway.
RoutineHandle StartRoutine(GameObject& owner, Routine routine);
inline RoutineHandle StartRoutine(Component& owner, Routine routine) {
    return StartRoutine(owner.gameObject(), std::move(routine));
}

}  // namespace engine::async
