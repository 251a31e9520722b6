/*
 * Exposes one camera pointer to the field visitor; the class neither creates nor changes the
 * camera.
 */
#include "VornFramework/Lobby/LobbyCameraManager.h"

#include "engine/render/Camera.h"

namespace VornFramework::Lobby {

void LobbyCameraManager::Fields(engine::content::FieldVisitor& v) {
    v.Field("mainCamera", mainCamera);
}

}  // namespace VornFramework::Lobby
