#include "Core/StateMachine/StateMachineUpdater.h"

#include <algorithm>

namespace Core::StateMachine {

void StateMachineUpdater::Add(Ticked& machine) {
    _machines.push_back(&machine);
}

void StateMachineUpdater::Remove(Ticked& machine) {
    auto found = std::find(_machines.begin(), _machines.end(), &machine);
    if (found == _machines.end())
        return;
    if (_passing) {
        *found = nullptr;
        ++_holes;
    } else {
        _machines.erase(found);
    }
}

template <class F>
void StateMachineUpdater::Pass(F&& tick) {
    ++_passing;
    // By index and up to the length it began with: machines that join meanwhile wait. A
    // crowd's machines lie all over the heap, so each pass fetches the machine a few turns
    // ahead while it ticks this one (a fetch is only a hint, never a read).
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0, n = _machines.size(); i < n; ++i) {
        if (i + kAhead < n)
            __builtin_prefetch(_machines[i + kAhead]);
        if (Ticked* machine = _machines[i])
            tick(*machine);
    }
    if (--_passing == 0 && _holes) {
        std::erase(_machines, nullptr);
        _holes = 0;
    }
}

void StateMachineUpdater::OnFrame() {
    Pass([](Ticked& machine) { machine.OnUpdateTick(); });
}

void StateMachineUpdater::OnPhysicsStep() {
    Pass([](Ticked& machine) { machine.OnPhysicsTick(); });
}

}  // namespace Core::StateMachine
