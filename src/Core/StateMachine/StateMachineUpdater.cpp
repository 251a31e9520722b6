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
    // crowd's machines and their states lie all over the heap, so each pass fetches the
    // machine eight turns ahead and, once it has come, the state it named four turns ahead
    // (a fetch is only a hint, never a read; a machine still listed is alive).
    constexpr std::size_t kSoon = 4, kLater = 8;
    for (std::size_t i = 0, n = _machines.size(); i < n; ++i) {
        if (i + kLater < n)
            __builtin_prefetch(_machines[i + kLater]);
        if (i + kSoon < n)
            if (const Ticked* soon = _machines[i + kSoon]; soon && soon->_warm)
                __builtin_prefetch(soon->_warm);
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
