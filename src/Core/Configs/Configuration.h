#pragma once
// The start-up step that loads the game's configuration objects.
#include "engine/async/Task.h"

namespace Core::Configs {

/// The configuration step of start-up. The game has no configuration objects yet, so it only
/// marks the step in the log ("Loading configuration", then "Configuration loaded").
class Configuration {
public:
    /// Called once by the start-up driver, before the settings load; completes at once.
    static engine::async::Task<> Load();
};

}  // namespace Core::Configs
