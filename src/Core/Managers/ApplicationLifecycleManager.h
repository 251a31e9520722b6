#pragma once
// The start-up driver. On creation it sets the engine up, waits for the online services (at
// most their time-out), loads the configuration and the settings and runs the services that
// need set-up; then `Initialized` turns true. From its first frame on it watches for that
// once a frame, loads the saved game and announces it with GameLoadedSignal.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine::di {
class SignalBus;
}

namespace Core::Managers {

class IRequireSetup;
class IRequireValidation;
class GameSettingsManager;
namespace GameState {
class GameStateManager;
}
namespace Analytics {
class OrvelAuthenticationManager;
}

/// Instance of the project scope, placed on the start scene (an object the app switches off
/// for sandbox runs).
class ApplicationLifecycleManager : public engine::Component {
public:
    /// Target frame rate the engine is set to during start-up.
    int frameRate = 60;

    void Fields(engine::content::FieldVisitor& v) { v.Field("frameRate", frameRate); }

    /// Collaborators, given by the container. `servicesToSetup` and `servicesToValidate` are
    /// every service listed under those interfaces, in registration order.
    void Construct(GameSettingsManager& gameSettingsManager,
                   GameState::GameStateManager& gameStateManager,
                   Analytics::OrvelAuthenticationManager& orvelAuthenticationManager,
                   engine::di::SignalBus& signalBus, std::vector<IRequireSetup*> servicesToSetup,
                   std::vector<IRequireValidation*> servicesToValidate);

    /// False until every step of the start-up sequence has completed; then true for good.
    bool Initialized() const { return _initialized; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::async::Task<void> Startup(std::weak_ptr<const int> alive);
    bool StillHere(const std::weak_ptr<const int>& alive) const;
    void LoadGame();

    GameSettingsManager* _gameSettingsManager = nullptr;
    GameState::GameStateManager* _gameStateManager = nullptr;
    Analytics::OrvelAuthenticationManager* _orvelAuthenticationManager = nullptr;
    engine::di::SignalBus* _signalBus = nullptr;
    std::vector<IRequireSetup*> _servicesToSetup;
    std::vector<IRequireValidation*> _servicesToValidate;

    bool _initialized = false;
    bool _waitingToLoadGame = false;
    engine::async::Task<void> _startup;
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

}  // namespace Core::Managers
