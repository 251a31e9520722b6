#include "Core/Configs/Configuration.h"

#include "engine/core/Log.h"

namespace Core::Configs {

engine::async::Task<> Configuration::Load() {
    engine::log::Info("Loading configuration");
    engine::log::Info("Configuration loaded");
    co_return;
}

}  // namespace Core::Configs
