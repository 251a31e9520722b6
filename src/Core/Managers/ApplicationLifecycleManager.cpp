#include "Core/Managers/ApplicationLifecycleManager.h"

#include <exception>

#include "Core/Configs/Configuration.h"
#include "Core/Managers/Analytics/OrvelAuthenticationManager.h"
#include "Core/Managers/GameSettingsManager.h"
#include "Core/Managers/GameState/GameStateManager.h"
#include "Core/Managers/IRequireSetup.h"
#include "Core/Managers/IRequireValidation.h"
#include "Core/Managers/Misc/PublisherSdk.h"
#include "Core/Signals/GameLoadedSignal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/di/SignalBus.h"
#include "engine/tween/TweenManager.h"

namespace Core::Managers {

namespace {
// Room the tween engine makes ahead for the busiest screens of the game.
constexpr int kTweenCapacity = 800;
constexpr int kSequenceCapacity = 125;
}  // namespace

void ApplicationLifecycleManager::Construct(
    GameSettingsManager& gameSettingsManager, GameState::GameStateManager& gameStateManager,
    Analytics::OrvelAuthenticationManager& orvelAuthenticationManager,
    engine::di::SignalBus& signalBus, std::vector<IRequireSetup*> servicesToSetup,
    std::vector<IRequireValidation*> servicesToValidate) {
    _gameSettingsManager = &gameSettingsManager;
    _gameStateManager = &gameStateManager;
    _orvelAuthenticationManager = &orvelAuthenticationManager;
    _signalBus = &signalBus;
    _servicesToSetup = std::move(servicesToSetup);
    _servicesToValidate = std::move(servicesToValidate);
}

void ApplicationLifecycleManager::OnCreate() {
    _startup = Startup(_life);
}

bool ApplicationLifecycleManager::StillHere(const std::weak_ptr<const int>& alive) const {
    // A wait may end while the start scene is being torn down (the online services' task is
    // cancelled when their component goes); nothing of the sequence may run after that.
    return !alive.expired() && gameObject().scene().isLoaded() && !gameObject().IsDestroyed();
}

engine::async::Task<void> ApplicationLifecycleManager::Startup(std::weak_ptr<const int> alive) {
    try {
        Misc::PublisherSdk::Initialize();

        engine::Runtime& rt = runtime();
        rt.app().vSyncCount = 0;
        rt.app().targetFrameRate = frameRate;
        engine::log::SetEnabled(rt.app().debugBuild);
        engine::tween::TweenManager::Of(rt).SetCapacity(kTweenCapacity, kSequenceCapacity);
        // Touch input needs no switch: the touchscreen always tracks every finger on its own.

        // The outcome does not matter to start-up: a failure or the time-out ends the wait
        // like a success does.
        if (_orvelAuthenticationManager)
            co_await _orvelAuthenticationManager->Initialize().Settled();
        if (!StillHere(alive))
            co_return;

        co_await Configs::Configuration::Load();
        if (!StillHere(alive))
            co_return;
        co_await _gameSettingsManager->Load();
        if (!StillHere(alive))
            co_return;

        for (IRequireSetup* service : _servicesToSetup) service->Setup();
        _initialized = true;
    } catch (const std::exception& e) {
        // The application stays in its initial-launch state: without `Initialized` the saved
        // game is never loaded.
        engine::log::Error("{0}", e.what());
    }
}

void ApplicationLifecycleManager::OnFirstFrame() {
    _waitingToLoadGame = true;
}

void ApplicationLifecycleManager::OnFrame() {
    if (!_waitingToLoadGame || !_initialized)
        return;
    _waitingToLoadGame = false;
    LoadGame();
}

void ApplicationLifecycleManager::LoadGame() {
    try {
        if (_gameStateManager->LoadState())
            for (IRequireValidation* service : _servicesToValidate) service->Validate();
        _signalBus->Fire(Core::Signals::GameLoadedSignal{});
    } catch (const std::exception& e) {
        engine::log::Error("{0}", e.what());
    }
}

}  // namespace Core::Managers
