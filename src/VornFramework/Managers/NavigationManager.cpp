#include "VornFramework/Managers/NavigationManager.h"

#include <string>

#include "Core/Managers/SceneLoadManager.h"
#include "VornFramework/Data/Scenes.h"
#include "VornFramework/Signals/LoadGameplaySceneSignal.h"
#include "VornFramework/Signals/LoadLobbySceneSignal.h"
#include "VornFramework/Signals/LoadWelcomeScreenSignal.h"
#include "engine/core/Runtime.h"
#include "engine/di/SignalBus.h"

namespace VornFramework::Managers {

using namespace VornFramework::Signals;

NavigationManager::NavigationManager(Core::Managers::SceneLoadManager& sceneLoadManager,
                                     engine::di::SignalBus& signalBus, engine::Runtime& runtime)
    : _sceneLoadManager(sceneLoadManager), _signalBus(signalBus), _runtime(runtime) {}

void NavigationManager::Initialize() {
    _signalBus.Subscribe<LoadGameplaySceneSignal>(this, &NavigationManager::OnOpenGameplay);
    _signalBus.Subscribe<LoadLobbySceneSignal>(this, &NavigationManager::OnOpenLobby);
    _signalBus.Subscribe<LoadWelcomeScreenSignal>(this, &NavigationManager::OnOpenWelcomeScreen);
}

void NavigationManager::Dispose() {
    _signalBus.TryUnsubscribe<LoadGameplaySceneSignal>(this, &NavigationManager::OnOpenGameplay);
    _signalBus.TryUnsubscribe<LoadLobbySceneSignal>(this, &NavigationManager::OnOpenLobby);
    _signalBus.TryUnsubscribe<LoadWelcomeScreenSignal>(this,
                                                       &NavigationManager::OnOpenWelcomeScreen);
    // A load still under way must not reach back into a disposed service.
    _life.reset();
}

void NavigationManager::OnOpenGameplay() {
    _lastOpen = Open(Data::Scenes::Gameplay, true, _life);
}

void NavigationManager::OnOpenLobby() {
    _lastOpen = Open(Data::Scenes::Lobby, true, _life);
}

void NavigationManager::OnOpenWelcomeScreen() {
    _lastOpen = Open(Data::Scenes::WelcomeScreen, false, _life);
}

engine::async::Task<void> NavigationManager::Open(std::string_view scene, bool resumeTime,
                                                  std::weak_ptr<const int> alive) {
    // A scene that fails to load puts the previous one back, or the lobby.
    co_await _sceneLoadManager.LoadScene(std::string(scene), std::string(Data::Scenes::Lobby));
    if (alive.expired())
        co_return;
    if (resumeTime)
        _runtime.SetTimeScale(1.0f);
}

}  // namespace VornFramework::Managers
