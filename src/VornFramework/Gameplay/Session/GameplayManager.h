#pragma once
// The gameplay scene's driver. On its first frame it builds the session's machine and starts
// play; when the session reaches Exit it asks the application for the lobby. It also hands the
// platform's back key to the session, and the run summary notes every session state entered
// ("session_states"), the one the session is in ("session_state") and the game time of every
// loss ("loss_seconds", the first also as "first_loss_seconds").
#include <memory>
#include <optional>

#include "Core/StateMachine/StateMachineRunner.h"
#include "VornFramework/Gameplay/Session/ReroruVararivStateManager.h"
#include "VornFramework/Gameplay/Session/ReroruVararivStateType.h"
#include "VornFramework/Gameplay/Session/SharedData.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"

namespace engine {
class RunSummary;
}
namespace engine::anim {
class TimelineAnimator;
}
namespace engine::di {
class Container;
class SignalBus;
}  // namespace engine::di
namespace engine::input {
struct CallbackContext;
}
namespace Core::Input {
class InputManager;
}
namespace VornFramework::Gameplay {
class Area;
}

namespace VornFramework::Gameplay::Session {

class GameplayManager : public engine::Component {
public:
    using Runner =
        Core::StateMachine::StateMachineRunner<ReroruVararivStateManager, ReroruVararivStateType>;

    void Fields(engine::content::FieldVisitor& v);

    /// Collaborators, given by the container: a fresh session machine, the scope that fills
    /// in the states, the bus the lobby is asked for on, and the run summary.
    void Construct(std::unique_ptr<ReroruVararivStateManager> reroruVararivStateManager,
                   engine::di::Container& diContainer, engine::di::SignalBus& signalBus,
                   engine::RunSummary& runSummary);

    /// Opens the play area: its enemies start coming. For event lists.
    void StartGameplay();

    /// Editor: the play area opened when play begins.
    Area* gameplayArea() const { return _gameplayArea; }
    /// The session's machine; null before the first frame.
    ReroruVararivStateManager* StateManager() const;
    /// The session's record; null before the first frame.
    SharedData* sharedData() const { return _sharedData.get(); }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void InitializeGameplay();
    void OnGameplayStateChanged(ReroruVararivStateType state);
    void OnBackPressed(const engine::input::CallbackContext& context);
    void ListenToBackKey();
    void StopListeningToBackKey();

    std::optional<Runner> _stateRunner;
    std::unique_ptr<SharedData> _sharedData;
    std::unique_ptr<ReroruVararivStateManager> _reroruVararivStateManager;
    engine::di::Container* _diContainer = nullptr;
    engine::di::SignalBus* _signalBus = nullptr;
    engine::RunSummary* _runSummary = nullptr;
    // The two intro animators of the scene; the intro plays on its own.
    engine::anim::TimelineAnimator* _trafficJamAnimation = nullptr;
    engine::anim::TimelineAnimator* _trafficJamAnimation2 = nullptr;
    Area* _gameplayArea = nullptr;

    engine::Subscription _stateChangedSubscription = 0;
    // The back key arrives through the project's input; a scene without it has no back key.
    engine::WeakRef<Core::Input::InputManager> _inputManager;
    std::uint64_t _backSubscription = 0;
};

}  // namespace VornFramework::Gameplay::Session
