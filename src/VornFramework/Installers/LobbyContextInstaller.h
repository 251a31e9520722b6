#pragma once
// Fills the lobby scene's scope, a child of the project scope that ends with the scene. The
// lobby's camera and view managers are registered here once they exist; until then the scope
// holds nothing of its own, but the lobby's services still end with the lobby.
#include "engine/content/SceneLoader.h"
#include "engine/core/Component.h"

namespace VornFramework::Installers {

/// Placed on the lobby scene; the loader calls it when it builds that scene's scope.
class LobbyContextInstaller : public engine::Component, public engine::content::IInstaller {
public:
    void InstallBindings(engine::di::Container&) override {}
};

}  // namespace VornFramework::Installers
