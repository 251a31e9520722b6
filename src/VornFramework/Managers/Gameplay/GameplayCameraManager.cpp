/*
 * Exposes the two camera references to the field visitor under fixed names; the rest of the class
 * is plain access.
 */
#include "VornFramework/Managers/Gameplay/GameplayCameraManager.h"

#include "engine/anim/VirtualCamera.h"
#include "engine/render/Camera.h"

namespace VornFramework::Managers::Gameplay {

void GameplayCameraManager::Fields(engine::content::FieldVisitor& v) {
    v.Field("mainCamera", mainCamera);
    v.Field("virtualCamera", virtualCamera);
}

}  // namespace VornFramework::Managers::Gameplay
