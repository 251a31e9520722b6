/*
 * Runs an enemy's life as a pooled clone, with a state machine deciding between idling, walking,
 * attacking and dying. OnCreate records the starting values and builds the machine, while OnEnable
 * and OnDisable restore the clone and attach or detach its area listeners around a stay in the
 * pool. Contacts from the two child areas become damage or state switches, and StartMoving and Die
 * switch the state directly. Code that needs the machine goes through StateManager(), which gives
 * null while there is no runner, so those switches are then skipped.
 */
#include "VornFramework/Managers/Gameplay/Enemies/BaseEnemy.h"

#include <utility>

#include "Station/ResourceEntityComponent.h"
#include "Station/WallManager.h"
#include "VornFramework/Managers/Gameplay/Bullet.h"
#include "VornFramework/Managers/Gameplay/DedicatedColliderArea.h"
#include "VornFramework/Managers/Gameplay/Enemies/States/EnemyAttackState.h"
#include "VornFramework/Managers/Gameplay/Enemies/States/EnemyDeathState.h"
#include "VornFramework/Managers/Gameplay/Enemies/States/EnemyIdleState.h"
#include "VornFramework/Managers/Gameplay/Enemies/States/EnemyMoveState.h"
#include "VornFramework/Managers/Gameplay/EntityAnimator.h"
#include "VornFramework/Managers/Gameplay/EntityDeathSkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TransformTweens.h"

namespace VornFramework::Managers::Gameplay {

namespace {
// The two bounds of the random speed factor: at the default enemySpeed of 4.0 they give walking
// speeds from 2.8 to 4.4 world units per second.
constexpr float kMinActionSpeed = 0.7f;
constexpr float kMaxActionSpeed = 1.1f;
constexpr float kAttackInterval = 1.0f;
constexpr float kShrinkSeconds = 0.6f;
}  // namespace

BaseEnemy::~BaseEnemy() = default;

void BaseEnemy::Fields(engine::content::FieldVisitor& v) {
    EntityFields(v);
    v.Field("shrinkParent", shrinkParent);
    v.Field("deathAnimation", deathAnimation);
    v.Field("bulletHitArea", bulletHitArea);
    v.Field("attackRange", attackRange);
    v.Field("resourceEntityComponent", resourceEntityComponent);
    v.Field("OnDie", OnDie);
    v.Field("enemySpeed", enemySpeed);
}

void BaseEnemy::Construct(std::unique_ptr<EnemyStateManager> enemyStateManager,
                          engine::di::Container& diContainer, WallManager& wallManager) {
    _enemyStateManager = std::move(enemyStateManager);
    _diContainer = &diContainer;
    _wallManager = &wallManager;
}

void BaseEnemy::OnCreate() {
    _enemyActionSpeedModifier = runtime().random().Range(kMinActionSpeed, kMaxActionSpeed);
    // With no physics world the three layer numbers keep their initial -1.
    if (const engine::PhysicsWorld* world = engine::PhysicsWorld::Of(runtime())) {
        playerLayer = world->NameToLayer("Player");
        damagingLayer = world->NameToLayer("Bullet");
        _wallLayer = world->NameToLayer("Wall");
    }
    // What every later hand-out starts from: the clone as its template made it.
    _startHealth = entityStatistics.health;
    _startScale = transform().localScale();

    // Returning here leaves _stateRunner empty. The clone still exists and can be enabled, but
    // StartMoving, Die and the attack range then change no state.
    if (!_enemyStateManager || !_diContainer) {
        engine::log::Error("Enemy {0} was given no state machine", gameObject().Path());
        return;
    }
    _stateRunner = std::make_unique<Runner>(std::move(_enemyStateManager), *_diContainer);
    _stateRunner->Log = false;
    BuildStates();
}

// Needs _stateRunner to exist already, since the states are bound to the machine inside it. An
// override has to end by initializing the runner with its own list.
void BaseEnemy::BuildStates() {
    using Core::StateMachine::MakeState;
    EnemyStateManager& machine = _stateRunner->StateManager();
    Runner::StateList states;
    states.push_back(MakeState<EnemyIdleState>(machine, EnemyStateType::Idle, *this));
    states.push_back(MakeState<EnemyMoveState>(machine, EnemyStateType::Move, *this, enemySpeed));
    states.push_back(
        MakeState<EnemyAttackState>(machine, EnemyStateType::Attack, *this, kAttackInterval));
    states.push_back(MakeState<EnemyDeathState>(machine, EnemyStateType::Death, *this));
    // No state is current until the enemy is sent walking.
    _stateRunner->Initialize(std::move(states), EnemyStateType::Idle, false);
}

// Relies on OnCreate having run first: before that _startHealth is 0 and the clone would start
// without health. A spawner that wants another scale must set it after enabling, because the
// template's scale is written here.
void BaseEnemy::OnEnable() {
    entityStatistics.health = _startHealth;
    transform().SetLocalScale(_startScale);
    Subscribe();
    if (collider2D)
        collider2D->SetEnabled(true);
    if (shrinkParent)
        shrinkParent->transform().SetLocalScale({1, 1, 1});
    if (deathAnimation)
        deathAnimation->gameObject().SetActive(false);
}

void BaseEnemy::OnDisable() {
    if (entityType == EntityType::AnimatedMove && EntityAnimator)
        engine::tween::Kill(EntityAnimator->transform());
    // Stopped before the scale is put back below, otherwise a shrink still under way would go on
    // writing its own values over the full size.
    if (shrinkParent)
        engine::tween::Kill(shrinkParent->transform());
    // From here on contacts of the two areas no longer reach this enemy, so the switch to Idle at
    // the end cannot be undone by a late range contact.
    Unsubscribe();
    if (collider2D)
        collider2D->SetEnabled(false);
    if (shrinkParent)
        shrinkParent->transform().SetLocalScale({1, 1, 1});
    if (deathAnimation)
        deathAnimation->gameObject().SetActive(false);
    // A clone in the pool stands still: it neither walks, attacks nor dies there.
    if (EnemyStateManager* machine = StateManager(); machine && machine->CurrentState())
        machine->SwitchState(EnemyStateType::Idle);
}

void BaseEnemy::OnDestroy() {
    // The runner is disposed of while it still exists, then freed; after that StateManager()
    // returns null and late calls find no machine.
    if (_stateRunner)
        _stateRunner->Dispose();
    _stateRunner.reset();
}

// Keeps the three ids so that Unsubscribe can remove exactly these handlers. They capture this, so
// they must not stay on an area that outlives the enemy.
void BaseEnemy::Subscribe() {
    if (bulletHitArea)
        _hitSubscription = bulletHitArea->OnTriggerEnter.Add(
            [this](engine::Collider& other) { OnBulletHitAreaEntered(other); });
    if (attackRange) {
        _rangeEnterSubscription = attackRange->OnTriggerEnter.Add(
            [this](engine::Collider& other) { OnAttackRangeEntered(other); });
        _rangeExitSubscription = attackRange->OnTriggerExit.Add(
            [this](engine::Collider& other) { OnAttackRangeExited(other); });
    }
}

void BaseEnemy::Unsubscribe() {
    if (bulletHitArea && _hitSubscription)
        bulletHitArea->OnTriggerEnter.Remove(_hitSubscription);
    if (attackRange) {
        if (_rangeEnterSubscription)
            attackRange->OnTriggerEnter.Remove(_rangeEnterSubscription);
        if (_rangeExitSubscription)
            attackRange->OnTriggerExit.Remove(_rangeExitSubscription);
    }
    // Zero means not subscribed, which makes a second Unsubscribe in a row do nothing.
    _hitSubscription = _rangeEnterSubscription = _rangeExitSubscription = 0;
}

EnemyStateManager* BaseEnemy::StateManager() const {
    return _stateRunner ? &_stateRunner->StateManager() : nullptr;
}

// Gives false both without a machine and while no state is current, so a new clone that was never
// sent walking is not even in Idle by this test.
bool BaseEnemy::IsInState(EnemyStateType type) const {
    EnemyStateManager* machine = StateManager();
    return machine && machine->CurrentState() && machine->CurrentState()->IsTypeOf(type);
}

void BaseEnemy::StartMoving(engine::GameObject* target) {
    // Set before the switch, so the Move state already finds the new target when it is entered.
    followTarget = target;
    if (EnemyStateManager* machine = StateManager())
        machine->SwitchState(EnemyStateType::Move);
}

void BaseEnemy::SetScale(engine::Vec3 scale) {
    transform().SetLocalScale(scale);
}

void BaseEnemy::SetPosition(engine::Vec3 position) {
    transform().SetPosition(position);
}

void BaseEnemy::RecycleEnemy() {
    if (OnEnemyRecycled.HasSubscribers())
        OnEnemyRecycled.Invoke(*this);
}

// Clears the two code-side events, which a later hand-out would otherwise raise for its former
// listeners too. The editor's OnDie list is left alone, as it belongs to the template's setup.
void BaseEnemy::ResetEnemy() {
    OnEnemyRecycled.Clear();
    OnEnemyDied.Clear();
}

// Listeners and the OnDie list run before the switch, so on a first death they still see the enemy
// in its previous state.
void BaseEnemy::Die() {
    if (OnEnemyDied.HasSubscribers())
        OnEnemyDied.Invoke(*this);
    OnDie.Invoke();
    if (EnemyStateManager* machine = StateManager())
        machine->SwitchState(EnemyStateType::Death);
}

void BaseEnemy::AnimateShrink(std::function<void()> onFinished) {
    // Without an art holder the whole enemy shrinks; its scale is set again at the next spawn.
    engine::Transform& art = shrinkParent ? shrinkParent->transform() : transform();
    // The tween outlives this call, so the callback is moved into the completion handler instead
    // of being referred to. An empty callback is allowed.
    engine::tween::Scale(art, engine::Vec3{0, 0, 0}, kShrinkSeconds)
        .OnComplete([onFinished = std::move(onFinished)] {
            if (onFinished)
                onFinished();
        });
}

void BaseEnemy::Attack() {
    if (_wallManager)
        _wallManager->DealDamage(1);
}

void BaseEnemy::OnAnimationTrigger(AnimationTriggerType type) {
    if (EnemyStateManager* machine = StateManager())
        machine->AnimationTriggerEvent(type);
}

// Contacts on other layers are ignored, so a wall or another enemy touching the hit area costs no
// health.
void BaseEnemy::OnBulletHitAreaEntered(engine::Collider& other) {
    if (other.layer() != damagingLayer)
        return;
    // A bullet counts once, and costs the enemy its own damage figure; anything else on the
    // bullet layer (a melee weapon, a ray) costs a point per contact.
    int damage = 1;
    if (auto* bullet = other.gameObject().GetComponent<Bullet>()) {
        // Asking also uses the bullet up, which sends it back to its pool. If one bullet touches
        // two enemies in the same step, the first to ask gets true and takes the damage; the
        // second gets false and leaves here unharmed.
        if (!bullet->CanHitEnemy())
            return;
        damage = entityStatistics.damage;
    }
    Damage(damage);
}

void BaseEnemy::OnAttackRangeEntered(engine::Collider& other) {
    // A dying enemy attacks nothing.
    if (IsInState(EnemyStateType::Death) || other.layer() != _wallLayer)
        return;
    if (EnemyStateManager* machine = StateManager())
        machine->SwitchState(EnemyStateType::Attack);
}

void BaseEnemy::OnAttackRangeExited(engine::Collider& other) {
    // The check for Death keeps a range contact that ends during the shrink from pulling a dying
    // enemy back into Move.
    if (IsInState(EnemyStateType::Death) || other.layer() != playerLayer)
        return;
    if (EnemyStateManager* machine = StateManager())
        machine->SwitchState(EnemyStateType::Move);
}

}  // namespace VornFramework::Managers::Gameplay
