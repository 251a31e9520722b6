#pragma once
// Asynchronous tasks on the frame loop. A function returning Task<T> starts at once and
// runs until its first wait; it goes on from there on the frame loop. A task ends
// succeeded (with its value), cancelled or faulted (with its error). Awaiting a task
// resumes the awaiter when it ends: with the value, or by throwing TaskCanceled or the
// error. `co_await task.Settled()` waits without throwing and gives the status.
//
// TaskCompletionSource<T> makes a task that outside code completes.
//
// A task that nothing can finish any more (its frame was freed unfinished, or every
// completion source of it is gone) frees the tasks awaiting it without resuming them; a
// routine awaiting it stays parked until its object or its scheduler ends it. So what waits
// forever is freed along with what it waits on: the scheduler frees the tasks parked on it
// when it goes away, and with them their awaiters.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Promise.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"

namespace engine::async {

enum class TaskStatus { Pending, Succeeded, Canceled, Faulted };

class TaskCanceled : public std::runtime_error {
public:
    TaskCanceled() : std::runtime_error("task cancelled") {}
};

namespace detail {

struct Continuation {
    std::coroutine_handle<> handle;
    std::weak_ptr<bool> alive;
    std::shared_ptr<RoutineState> routine;
};

template <class T>
struct TaskState {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    TaskStatus status = TaskStatus::Pending;
    std::optional<Value> value;
    std::exception_ptr error;
    std::vector<Continuation> continuations;
    int finishers = 0;  // the running frame, or the completion sources

    bool done() const { return status != TaskStatus::Pending; }

    /// One finisher is gone; when it was the last and the task is still pending, nothing can
    /// end it any more and the tasks awaiting it are freed.
    void DropFinisher() {
        if (--finishers > 0 || done())
            return;
        auto list = std::move(continuations);
        continuations.clear();
        for (auto& c : list)
            if (!c.routine)
                FreeFrame(c.handle, c.alive);
    }

    bool Finish(TaskStatus s) {
        if (done())
            return false;
        status = s;
        if (s == TaskStatus::Faulted && continuations.empty())
            LogUnobserved();
        auto list = std::move(continuations);
        continuations.clear();
        for (auto& c : list) {
            auto a = c.alive.lock();
            if (!a || !*a)
                continue;
            if (c.routine && c.routine->stopped)
                continue;
            if (c.routine && c.routine->scheduler)
                c.routine->scheduler->Resume(c.handle, c.routine);
            else
                c.handle.resume();
        }
        return true;
    }
    void LogUnobserved() {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            log::Error("{0}", e.what());
        } catch (...) {
            log::Error("Task failed");
        }
    }
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    using State = detail::TaskState<T>;

    struct PromiseCore : PromiseBase {
        std::shared_ptr<State> state = std::make_shared<State>();
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() {
            state->error = std::current_exception();
            // A task that ends by a cancellation it awaited is itself cancelled.
            try {
                std::rethrow_exception(state->error);
            } catch (const TaskCanceled&) {
                state->Finish(TaskStatus::Canceled);
                return;
            } catch (...) {
            }
            state->Finish(TaskStatus::Faulted);
        }
    };
    struct PromiseVoid : PromiseCore {
        void return_void() {
            this->state->value.emplace();
            this->state->Finish(TaskStatus::Succeeded);
        }
    };
    struct PromiseValue : PromiseCore {
        template <class U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
            this->state->Finish(TaskStatus::Succeeded);
        }
    };
    struct promise_type : std::conditional_t<std::is_void_v<T>, PromiseVoid, PromiseValue> {
        promise_type() { this->state->finishers = 1; }
        ~promise_type() { this->state->DropFinisher(); }
        Task get_return_object() { return Task(this->state); }
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    TaskStatus Status() const { return _state ? _state->status : TaskStatus::Pending; }
    bool IsCompleted() const { return _state && _state->done(); }

    /// The value of a succeeded task (only then).
    const typename State::Value& Result() const { return *_state->value; }

    bool await_ready() const { return _state && _state->done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        _state->continuations.push_back({h, h.promise().alive, h.promise().routine});
    }
    decltype(auto) await_resume() {
        switch (_state->status) {
            case TaskStatus::Canceled:
                throw TaskCanceled();
            case TaskStatus::Faulted:
                std::rethrow_exception(_state->error);
            default:
                break;
        }
        if constexpr (!std::is_void_v<T>)
            return std::move(*_state->value);
    }

    /// Resumes its awaiter when the task ends and gives the status, never throwing.
    struct SettledAwaiter {
        std::shared_ptr<State> state;
        bool await_ready() const { return state->done(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            state->continuations.push_back({h, h.promise().alive, h.promise().routine});
        }
        TaskStatus await_resume() const { return state->status; }
    };
    /// An awaitable that resumes when the task ends and gives its status, never throwing.
    SettledAwaiter Settled() const { return SettledAwaiter{_state}; }

    std::shared_ptr<State> state() const { return _state; }

private:
    std::shared_ptr<State> _state;
};

template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<typename Task<T>::State>()) {
        _state->finishers = 1;
    }
    /// Copies complete the same task.
    TaskCompletionSource(const TaskCompletionSource& other) : _state(other._state) {
        if (_state)
            ++_state->finishers;
    }
    TaskCompletionSource(TaskCompletionSource&& other) noexcept
        : _state(std::exchange(other._state, nullptr)) {}
    TaskCompletionSource& operator=(TaskCompletionSource other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    /// The last source of a task still pending lets go of whatever awaits it.
    ~TaskCompletionSource() {
        if (_state)
            _state->DropFinisher();
    }

    Task<T> GetTask() const { return Task<T>(_state); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (_state->done())
            return false;
        _state->value.emplace(std::move(value));
        return _state->Finish(TaskStatus::Succeeded);
    }
    template <class U = T>
    requires(std::is_void_v<U>) bool TrySetResult() {
        if (_state->done())
            return false;
        _state->value.emplace();
        return _state->Finish(TaskStatus::Succeeded);
    }
    bool TrySetCanceled() { return _state->Finish(TaskStatus::Canceled); }
    bool TrySetException(std::exception_ptr e) {
        if (_state->done())
            return false;
        _state->error = e;
        return _state->Finish(TaskStatus::Faulted);
    }
    bool IsCompleted() const { return _state->done(); }

private:
    std::shared_ptr<typename Task<T>::State> _state;
};

}  // namespace engine::async
