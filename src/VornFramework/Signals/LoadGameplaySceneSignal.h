#pragma once

namespace VornFramework::Signals {

/// Tells navigation to load the gameplay scene.
class LoadGameplaySceneSignal {};

}  // namespace VornFramework::Signals
