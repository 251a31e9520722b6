#pragma once
// The player character: the one actor the user steers. Its machine (idle, move, death) follows
// the joystick's signals; while idle or moving it sends every resource within its radius
// flying to itself into the wallet; its weapons aim and shoot on their own, and a weapon
// handed over by signal goes into its first empty slot. Its dead flag ends the session.
#include <memory>
#include <optional>
#include <vector>

#include "Core/StateMachine/StateMachineRunner.h"
#include "VornFramework/Managers/Gameplay/Entity.h"
#include "VornFramework/Managers/Gameplay/Player/PlayerStateManager.h"
#include "engine/content/LayerMask.h"

namespace engine {
class Collider;
class RunSummary;
}  // namespace engine
namespace engine::di {
class Container;
class SignalBus;
}  // namespace engine::di
namespace VornFramework::Signals {
class HandleInteractSignal;
class WeaponCollectedSignal;
}  // namespace VornFramework::Signals

namespace VornFramework::Gameplay {
class WeaponData;
}

namespace VornFramework::Managers::Gameplay {

class PlayerMoveState;
class ResourcesManager;

class Player : public Entity {
public:
    /// Speed at full deflection of the joystick, world units a second.
    static constexpr float kPlayerSpeed = 6;

    /// Editor: the layers resources lie on, and the radius of the search around the player.
    engine::content::LayerMask resourceLayerMask;
    float _resourcesRadius = 8;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook.
    void Construct(std::unique_ptr<PlayerStateManager> playerStateManager,
                   ResourcesManager& resourcesManager, engine::di::Container& diContainer,
                   engine::di::SignalBus& signalBus, engine::RunSummary& runSummary);

    /// True once the player has died (or the wall has fallen); never set back.
    bool IsDead() const { return _isDead; }
    void SetIsDead(bool isDead) { _isDead = isDead; }

    void SwtichToMove();
    void SwtichToIdle();
    /// Mirrors the animated art: x scale -1 when `isBack`, +1 otherwise.
    void SwitchPlayerArt(bool isBack);
    /// Sends every resource within the radius flying to the player; each one counts into the
    /// wallet when it arrives.
    void LookForResources();
    void Die() override;
    /// Logs and marks the player dead.
    void Kill();
    void OnAnimationTrigger(AnimationTriggerType type) override;
    /// Equips `weapon` into the first slot that holds no weapon data; with none, it is dropped.
    void EquipIntoEmptySlot(const VornFramework::Gameplay::WeaponData* weapon);

    /// The player's machine, or null before creation and after destruction.
    PlayerStateManager* stateManager() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAppQuit() override;

private:
    using Runner = Core::StateMachine::StateMachineRunner<PlayerStateManager, PlayerStateType>;

    void OnHandleInteract(const Signals::HandleInteractSignal& data);
    void OnWeaponCollected(const Signals::WeaponCollectedSignal& data);
    // The run summary's player_position: where the player stood when the run ended.
    void RecordPosition();

    bool _isDead = false;
    std::unique_ptr<PlayerStateManager> _playerStateManager;
    std::optional<Runner> _stateRunner;
    PlayerMoveState* _moveState = nullptr;
    engine::di::Container* _diContainer = nullptr;
    engine::di::SignalBus* _signalBus = nullptr;
    ResourcesManager* _resourcesManager = nullptr;
    engine::RunSummary* _runSummary = nullptr;
    std::vector<engine::Collider*> _found;  // the search's results, kept to spare allocations
};

}  // namespace VornFramework::Managers::Gameplay
