#pragma once

namespace VornFramework::Signals {

/// Tells navigation to load the welcome screen scene.
class LoadWelcomeScreenSignal {};

}  // namespace VornFramework::Signals
