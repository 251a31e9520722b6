#pragma once
// A set-up service kept for statistics the game may gather later; it has no behaviour yet.
#include "Core/Managers/IRequireSetup.h"
#include "engine/di/Container.h"

namespace engine::di {
class SignalBus;
}

namespace Core::Managers {

/// Single service of the project scope, listed under IRequireSetup and IDisposable.
class StatisticsManager : public IRequireSetup, public engine::di::IDisposable {
public:
    explicit StatisticsManager(engine::di::SignalBus& signalBus) : _signalBus(signalBus) {}

    /// Start-up hook; does nothing.
    void Setup() override {}
    /// Scope-end hook; does nothing.
    void Dispose() override {}

private:
    [[maybe_unused]] engine::di::SignalBus& _signalBus;
};

}  // namespace Core::Managers
