#pragma once
// Shows the loading overlay from the application's start until the first scene has loaded,
// and again while every later scene loads.
#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"

namespace Core::Managers {
class SceneLoadManager;
}
namespace VornFramework::Controllers {
class LoadingOverlayController;
}

namespace VornFramework::Managers {

/// Placed on the start scene, beside or above the overlay.
class LoadingManager : public engine::Component {
public:
    /// Editor: the overlay to show and hide.
    Controllers::LoadingOverlayController* loadingOverlayController = nullptr;

    void Fields(engine::content::FieldVisitor& v) {
        v.Field("loadingOverlayController", loadingOverlayController);
    }

    /// Collaborators, given by the container.
    void Construct(Core::Managers::SceneLoadManager& sceneLoadManager);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnSceneLoadStarted();
    void OnSceneLoadProgressUpdated(float progress);
    void OnSceneLoadFinished();

    // The scene load manager may go first when the start scene is torn down.
    engine::WeakRef<Core::Managers::SceneLoadManager> _sceneLoadManager;
    engine::Subscription _started = 0;
    engine::Subscription _progress = 0;
    engine::Subscription _finished = 0;
};

}  // namespace VornFramework::Managers
