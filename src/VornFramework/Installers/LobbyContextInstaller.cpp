/*
 * Checks the two scene components the editor assigned and puts them in the lobby scope's
 * container. The pointers are reached through Fields, so they have to be filled in before
 * InstallBindings reads them.
 */
#include "VornFramework/Installers/LobbyContextInstaller.h"

#include <stdexcept>
#include <string>

#include "VornFramework/Lobby/LobbyCameraManager.h"
#include "VornFramework/Managers/LobbyViewManager.h"
#include "engine/di/Container.h"

namespace VornFramework::Installers {

namespace {
// Binds the object itself by reference, so the container receives the component placed in the
// scene. The null check comes first because dereferencing an empty field would be undefined
// behaviour; the exception carries the field's name instead.
template <class T>
void BindLobbyRequired(engine::di::Container& container, T* instance, const char* field) {
    if (!instance)
        throw std::runtime_error(std::string("LobbyContextInstaller: '") + field + "' is not set");
    container.BindInstance(*instance);
}
}  // namespace

void LobbyContextInstaller::Fields(engine::content::FieldVisitor& v) {
    v.Field("lobbyCameraManager", lobbyCameraManager);
    v.Field("lobbyViewManager", lobbyViewManager);
}

void LobbyContextInstaller::InstallBindings(engine::di::Container& container) {
    BindLobbyRequired(container, lobbyCameraManager, "lobbyCameraManager");
    BindLobbyRequired(container, lobbyViewManager, "lobbyViewManager");
}

}  // namespace VornFramework::Installers
