#pragma once

namespace VornFramework::Signals {

/// Asks the application to change to its welcome screen mode.
class OpenWelcomeScreenSignal {};

}  // namespace VornFramework::Signals
