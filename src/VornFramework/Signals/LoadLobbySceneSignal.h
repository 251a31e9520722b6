#pragma once

namespace VornFramework::Signals {

/// Tells navigation to load the lobby scene.
class LoadLobbySceneSignal {};

}  // namespace VornFramework::Signals
