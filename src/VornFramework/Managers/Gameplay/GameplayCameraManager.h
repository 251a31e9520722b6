#pragma once
// Hands the gameplay scene's camera and the virtual camera that steers it to whoever needs
// them (the screen shake, the session's states). A scene instance of the gameplay scope.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine::render {
class Camera;
}
namespace engine::anim {
class VirtualCamera;
}

namespace VornFramework::Managers::Gameplay {

class GameplayCameraManager : public engine::Component {
public:
    /// Editor: the camera the scene is seen through.
    engine::render::Camera* mainCamera = nullptr;
    /// Editor: the virtual camera that places it.
    engine::anim::VirtualCamera* virtualCamera = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    engine::render::Camera* MainCamera() const { return mainCamera; }
    engine::anim::VirtualCamera* VirtualCamera() const { return virtualCamera; }
};

}  // namespace VornFramework::Managers::Gameplay
