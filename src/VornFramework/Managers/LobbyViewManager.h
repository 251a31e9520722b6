#pragma once
// The lobby scene's view manager. It adds nothing to ViewManager; a class of its own lets the
// scene's scope register it as the one its screens ask for.
#include "Core/ViewManager/ViewManager.h"

namespace VornFramework::Managers {

/// Placed above the lobby scene's views.
class LobbyViewManager : public Core::ViewManager::ViewManager {};

}  // namespace VornFramework::Managers
