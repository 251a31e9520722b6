#include "VornFramework/Managers/LoadingManager.h"

#include "Core/Managers/SceneLoadManager.h"
#include "VornFramework/Controllers/LoadingOverlayController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace VornFramework::Managers {

void LoadingManager::Construct(Core::Managers::SceneLoadManager& sceneLoadManager) {
    _sceneLoadManager = &sceneLoadManager;
}

void LoadingManager::OnCreate() {
    if (!loadingOverlayController)
        engine::log::Warning("LoadingManager: no loading overlay set");
    if (_sceneLoadManager) {
        _started = _sceneLoadManager->OnSceneLoadStarted.Add([this] { OnSceneLoadStarted(); });
        _progress = _sceneLoadManager->OnSceneLoadProgressUpdated.Add(
            [this](float progress) { OnSceneLoadProgressUpdated(progress); });
        _finished = _sceneLoadManager->OnSceneLoadFinished.Add([this] { OnSceneLoadFinished(); });
    }
    if (loadingOverlayController)
        loadingOverlayController->Show();
}

void LoadingManager::OnDestroy() {
    if (!_sceneLoadManager)
        return;
    _sceneLoadManager->OnSceneLoadStarted.Remove(_started);
    _sceneLoadManager->OnSceneLoadProgressUpdated.Remove(_progress);
    _sceneLoadManager->OnSceneLoadFinished.Remove(_finished);
}

void LoadingManager::OnSceneLoadStarted() {
    if (loadingOverlayController)
        loadingOverlayController->Show();
}

void LoadingManager::OnSceneLoadProgressUpdated(float) {
    // The overlay has no progress bar: a load shows as the overlay alone.
}

void LoadingManager::OnSceneLoadFinished() {
    if (loadingOverlayController)
        loadingOverlayController->Hide();
}

}  // namespace VornFramework::Managers
