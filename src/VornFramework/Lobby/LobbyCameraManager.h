#pragma once
// Hands the lobby's camera to whoever needs it (the camera's drag handler). A scene instance
// of the lobby's scope.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine::render {
class Camera;
}

namespace VornFramework::Lobby {

class LobbyCameraManager : public engine::Component {
public:
    /// Editor: the camera the lobby is seen through.
    engine::render::Camera* mainCamera = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    engine::render::Camera* MainCamera() const { return mainCamera; }
};

}  // namespace VornFramework::Lobby
