#pragma once
// Fills the lobby scene's scope, a child of the project scope that ends with the scene: the
// lobby's camera manager and its view manager, both placed in the scene.
#include "engine/content/FieldVisitor.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Component.h"

namespace VornFramework::Lobby {
class LobbyCameraManager;
}
namespace VornFramework::Managers {
class LobbyViewManager;
}

namespace VornFramework::Installers {

/// Placed on the lobby scene; the loader calls it when it builds that scene's scope.
class LobbyContextInstaller : public engine::Component, public engine::content::IInstaller {
public:
    /// Editor: the scene's services, each registered as an instance.
    Lobby::LobbyCameraManager* lobbyCameraManager = nullptr;
    Managers::LobbyViewManager* lobbyViewManager = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Registers the camera manager, then the view manager. Throws std::runtime_error naming
    /// the first editor field left empty, which fails the scene's load.
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace VornFramework::Installers
