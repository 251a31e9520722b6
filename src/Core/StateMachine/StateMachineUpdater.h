#pragma once
// The one tick relay of every state machine in the game: it turns the engine's every-frame
// and every-physics-step hooks into a tick of each initialised machine. One instance lives in
// the project scope for the whole run.
//
// A pass ticks the machines listed when it began, in the order they joined: a machine that
// joins during a pass is first ticked by the next one, and one that leaves during a pass (it
// is disposed or freed) is not reached by it.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"

namespace Core::StateMachine {

class StateMachineUpdater : public engine::Component {
public:
    /// What the updater ticks: a machine, which passes the tick on to its current state.
    class Ticked {
    public:
        /// Once a frame, in the frame's every-frame phase.
        virtual void OnUpdateTick() = 0;
        /// Once every physics step, before the world steps.
        virtual void OnPhysicsTick() = 0;

    protected:
        ~Ticked() = default;
        /// Names what the ticks read first beyond the machine (its current state; null:
        /// nothing in particular), for the passes to fetch ahead of its turn. Only a hint,
        /// never read through, so it may outlive what it points at.
        void WarmBeforeTick(const void* data) { _warm = data; }

    private:
        friend class StateMachineUpdater;
        const void* _warm = nullptr;
    };

    /// Adds a machine at the end of the list. A machine is added once, until it is removed.
    void Add(Ticked& machine);
    /// Takes a machine out of the list; one that is not there is left alone. Safe during a
    /// pass, from the machine's own tick or another's.
    void Remove(Ticked& machine);
    /// The machines that are ticked.
    std::size_t machineCount() const { return _machines.size() - _holes; }

protected:
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    template <class F>
    void Pass(F&& tick);

    // Removal during a pass leaves a hole, closed when the pass is over.
    std::vector<Ticked*> _machines;
    std::size_t _holes = 0;
    int _passing = 0;
};

}  // namespace Core::StateMachine
