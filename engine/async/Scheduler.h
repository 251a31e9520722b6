#pragma once
// The frame-loop side of timed routines and asynchronous tasks. Coroutines that wait (for
// game seconds, unscaled seconds, the next frame or a condition) park here and are resumed
// once per frame in the routines phase, after every component's OnFrame. A routine waits on
// the scheduler it was started on; a task is handed the scheduler it waits on. There is no
// scheduler "of the moment": each is found through its runtime.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakRef.h"

namespace engine::async {

/// Shared by the frames of one timed routine (the routine and the routines it awaits).
struct RoutineState {
    std::coroutine_handle<> root;
    WeakRef<GameObject> owner;
    bool stopped = false;
    /// How deep the scheduler is inside resuming it: a routine stopped from its own code
    /// (it deactivates its object, say) runs on to its next wait, where its frames are freed.
    int running = 0;
    std::uint64_t id = 0;
    class Scheduler* scheduler = nullptr;
    // The scheduler's bookkeeping: its place in the list of all routines, and the object
    // whose list of routines holds it.
    size_t slot = 0;
    const GameObject* ownerKey = nullptr;
};

enum class WaitKind { NextFrame, GameSeconds, UnscaledSeconds, Until };

class Scheduler : public FrameSystem {
public:
    explicit Scheduler(Runtime& runtime);
    ~Scheduler() override;

    /// The scheduler of `runtime`; a runtime without one is a programmer error.
    static Scheduler& Of(const Runtime& runtime) { return runtime.System<Scheduler>(); }
    Runtime& runtime() const { return *_runtime; }

    /// Parks `handle` until its wait is over. `alive` tells whether the frame still exists;
    /// `routine` ties the wait to a routine, which ends it when its object is deactivated.
    void Park(std::coroutine_handle<> handle, WaitKind kind, double seconds,
              std::function<bool()> until, std::weak_ptr<bool> alive,
              std::shared_ptr<RoutineState> routine);

    /// Takes ownership of a routine's root frame and runs it to its first wait.
    void StartRoutine(std::shared_ptr<RoutineState> state);
    /// Ends a routine: its frames are destroyed and it never resumes. Stopped while it runs
    /// (by its own code), it goes on to its next wait or its end and is freed there.
    void StopRoutine(const std::shared_ptr<RoutineState>& state);
    /// Ends every routine started on `object`, in the order they were started; the cost is
    /// that of the object's own routines, whatever else runs.
    void StopRoutinesOf(const GameObject& object);
    size_t RoutineCount() const { return _routines.size(); }
    /// How many routines started on `object` are running.
    size_t RoutineCountOf(const GameObject& object) const;

    /// Calls `fn` after `seconds` of unscaled frame time (cancellation time-outs).
    void After(double unscaledSeconds, std::function<void()> fn);

    /// Resumes a handle and, if it belongs to a routine that has now finished, frees it.
    void Resume(std::coroutine_handle<> handle, const std::shared_ptr<RoutineState>& routine);

    /// A task waited without being given a scheduler: reported, then the program stops.
    [[noreturn]] static void WaitWithoutScheduler();

    void OnRoutines(Runtime&) override;
    void OnObjectDeactivated(GameObject& object) override;
    void OnObjectDestroyed(GameObject& object) override;

private:
    struct Waiter {
        std::coroutine_handle<> handle;
        WaitKind kind;
        double remaining;
        std::function<bool()> until;
        std::weak_ptr<bool> alive;
        std::shared_ptr<RoutineState> routine;
        long long parkedFrame;
    };
    struct Timer {
        double remaining;
        std::function<void()> fn;
    };
    void FinishIfDone(const std::shared_ptr<RoutineState>& routine);
    static void FreeRoot(RoutineState& routine);
    // Takes a routine that ended out of both lists (the caller holds it).
    void Forget(RoutineState& routine);

    Runtime* _runtime;
    std::vector<Waiter> _waiters;
    std::vector<std::shared_ptr<RoutineState>> _routines;  // in no order; see RoutineState::slot
    // The running routines of each object, in the order they were started.
    std::unordered_map<const GameObject*, std::vector<RoutineState*>> _routinesOf;
    std::vector<Timer> _timers;
    std::uint64_t _nextRoutineId = 0;
};

}  // namespace engine::async
