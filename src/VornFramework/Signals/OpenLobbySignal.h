#pragma once

namespace VornFramework::Signals {

/// Asks the application to change to its lobby mode.
class OpenLobbySignal {};

}  // namespace VornFramework::Signals
