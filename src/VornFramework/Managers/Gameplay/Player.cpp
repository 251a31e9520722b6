/*
 * Connects the player's input, states, pickups and weapons. Construct must run before OnCreate,
 * which uses the signal bus and the container and moves the state manager into the runner. From
 * then on interact signals switch the machine between Idle and Move, and the states call back into
 * this class to gather resources, turn the art and set the velocity. Once OnDestroy has reset the
 * runner, the switching methods do nothing.
 */
#include "VornFramework/Managers/Gameplay/Player.h"

#include "Station/Resource.h"
#include "VornFramework/Gameplay/Weapons/Weapon.h"
#include "VornFramework/Managers/Gameplay/EntityAnimator.h"
#include "VornFramework/Managers/Gameplay/Player/PlayerStates.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
#include "VornFramework/Signals/HandleInteractSignal.h"
#include "VornFramework/Signals/WeaponCollectedSignal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunSummary.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace VornFramework::Managers::Gameplay {

using Core::StateMachine::MakeState;

void Player::Fields(engine::content::FieldVisitor& v) {
    // Visits the fields inherited from Entity; the two below are the player's own.
    EntityFields(v);
    v.Field("resourceLayerMask", resourceLayerMask);
    v.Field("_resourcesRadius", _resourcesRadius);
}

void Player::Construct(std::unique_ptr<PlayerStateManager> playerStateManager,
                       ResourcesManager& resourcesManager, engine::di::Container& diContainer,
                       engine::di::SignalBus& signalBus, engine::RunSummary& runSummary) {
    _runSummary = &runSummary;
    _playerStateManager = std::move(playerStateManager);
    _resourcesManager = &resourcesManager;
    _diContainer = &diContainer;
    _signalBus = &signalBus;
}

PlayerStateManager* Player::stateManager() const {
    return _stateRunner ? &_stateRunner->StateManager() : nullptr;
}

// The player's own creation replaces the entity's: its animator's triggers are not relayed.
void Player::OnCreate() {
    // A Static player does not listen to the joystick's interact signal, so that input cannot take
    // it out of Idle.
    if (entityType != EntityType::Static)
        _signalBus->Subscribe<Signals::HandleInteractSignal>(this, &Player::OnHandleInteract);

    // Ownership moves to the runner here and _playerStateManager is left null, which is why
    // stateManager() asks the runner.
    _stateRunner.emplace(std::move(_playerStateManager), *_diContainer);
    auto& machine = _stateRunner->StateManager();
    Runner::StateList states;
    states.push_back(MakeState<PlayerIdleState>(machine, PlayerStateType::Idle, *this));
    auto move = MakeState<PlayerMoveState>(machine, PlayerStateType::Move, *this, kPlayerSpeed);
    // Kept as a plain pointer before ownership goes into the list, so that OnDestroy can still
    // reach this state.
    _moveState = move.get();
    states.push_back(std::move(move));
    states.push_back(MakeState<PlayerDeathState>(machine, PlayerStateType::Death, *this));
    _stateRunner->Initialize(std::move(states), PlayerStateType::Idle, false);
}

// Weapons handed over reach the player while it is enabled.
void Player::OnEnable() {
    _signalBus->Subscribe<Signals::WeaponCollectedSignal>(this, &Player::OnWeaponCollected);
}

void Player::OnFirstFrame() {
    if (_stateRunner)
        _stateRunner->StateManager().SwitchState(PlayerStateType::Idle);
}

void Player::OnDisable() {
    // Pairs with OnEnable, so disabling and enabling again does not leave two subscriptions.
    _signalBus->TryUnsubscribe<Signals::WeaponCollectedSignal>(this, &Player::OnWeaponCollected);
}

void Player::OnWeaponCollected(const Signals::WeaponCollectedSignal& data) {
    EquipIntoEmptySlot(data.Weapon());
}

void Player::EquipIntoEmptySlot(const VornFramework::Gameplay::WeaponData* weapon) {
    // Slots are tried in order and null entries are skipped: with a full slot, a null one and two
    // empty ones, the third takes the weapon.
    for (VornFramework::Gameplay::Weapon* slot : weaponsSlots) {
        if (slot && slot->isSlotEmpty()) {
            slot->EquipWeapon(weapon);
            return;
        }
    }
}

void Player::OnAppQuit() {
    RecordPosition();
}

// Runs on quitting and again on destruction, so a player destroyed before the application quits
// still leaves its position.
void Player::RecordPosition() {
    engine::Vec3 at = transform().position();
    _runSummary->Set("player_position", nlohmann::ordered_json::array({at.x, at.y}));
}

void Player::OnDestroy() {
    RecordPosition();
    _signalBus->TryUnsubscribe<Signals::HandleInteractSignal>(this, &Player::OnHandleInteract);
    if (_stateRunner) {
        // Disposing leaves the current state without its exit, so a player that goes while
        // moving still stops listening to the joystick here.
        _stateRunner->Dispose();
        // The runner was given this state, so the pointer is used and cleared before reset()
        // destroys the runner.
        if (_moveState)
            _moveState->EndDirectionSubscription();
        _moveState = nullptr;
        _stateRunner.reset();
    }
}

void Player::OnHandleInteract(const Signals::HandleInteractSignal& data) {
    // Without this check, letting go of the joystick after death would switch the machine from
    // Death back to Idle. The flag can also be set from outside through SetIsDead, and input then
    // stops without the machine entering Death.
    if (_isDead)
        return;
    if (data.IsInteract())
        SwtichToMove();
    else
        SwtichToIdle();
}

void Player::SwtichToMove() {
    if (_stateRunner)
        _stateRunner->StateManager().SwitchState(PlayerStateType::Move);
}

void Player::SwtichToIdle() {
    if (_stateRunner)
        _stateRunner->StateManager().SwitchState(PlayerStateType::Idle);
}

// The animator's object, whatever the entity type says (Entity::SwitchArt goes by the type).
void Player::SwitchPlayerArt(bool isBack) {
    Mirror(EntityAnimator ? &EntityAnimator->gameObject() : nullptr, isBack);
}

void Player::LookForResources() {
    engine::PhysicsWorld* world = engine::PhysicsWorld::Of(gameObject().runtime());
    if (!world)
        return;
    engine::Vec3 at = transform().position();
    world->OverlapCircle({at.x, at.y}, _resourcesRadius, resourceLayerMask.bits, _found);
    // The callback runs on arrival, which may be many frames later, so it captures the wallet's
    // pointer and not this player. The wallet must outlive the flight.
    ResourcesManager* wallet = _resourcesManager;
    for (engine::Collider* collider : _found) {
        auto* resource = collider->gameObject().GetComponent<Resource>();
        if (!resource)
            continue;
        // A resource that sets off switches its collider off, so the next search skips it.
        resource->AnimateToTarget(
            transform(), [wallet](Data::ResourceData* kind) { wallet->CollectResources(kind); });
    }
}

// Does not set the dead flag itself: entering Death calls Kill, which does. Without a machine the
// flag stays as it was.
void Player::Die() {
    if (_stateRunner)
        _stateRunner->StateManager().SwitchState(PlayerStateType::Death);
}

void Player::Kill() {
    engine::log::Info("DEAD");
    _isDead = true;
}

void Player::OnAnimationTrigger(AnimationTriggerType type) {
    if (_stateRunner)
        _stateRunner->StateManager().AnimationTriggerEvent(type);
}

}  // namespace VornFramework::Managers::Gameplay
