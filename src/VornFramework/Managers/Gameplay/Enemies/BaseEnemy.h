#pragma once
// The base of the zombies: an actor taken from the enemies' pool that walks to its follow
// target, attacks the wall once its attack range touches it, loses health to the player's
// bullets through its hit area and, once its health has run out, drops its rewards, shrinks
// away and asks to go back to the pool.
//
// A clone is created once and handed out many times. Every hand-out starts it afresh: the
// health and scale it had as the template made it (a spawn may set another scale), its
// collider on, its art at full size. Going back to the pool puts it in Idle, so nothing of
// a clone in the pool attacks, walks or drops anything.
#include <memory>

#include "Core/StateMachine/StateMachineRunner.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemyStateManager.h"
#include "VornFramework/Managers/Gameplay/Entity.h"
#include "engine/content/EventList.h"
#include "engine/core/Event.h"

class ResourceEntityComponent;
class WallManager;

namespace engine {
class Collider;
}
namespace engine::di {
class Container;
}

namespace VornFramework::Managers::Gameplay {

class DedicatedColliderArea;
class EntityDeathSkeletonAnimator;

class BaseEnemy : public Entity {
public:
    ~BaseEnemy() override;

    /// Raised when the enemy is to go back to the pool, and when it dies.
    engine::Event<BaseEnemy&> OnEnemyRecycled;
    engine::Event<BaseEnemy&> OnEnemyDied;

    /// Editor: the child that holds the art; it is shrunk to nothing at death.
    engine::GameObject* shrinkParent = nullptr;
    /// Editor: a death animation object, kept inactive while the enemy lives.
    EntityDeathSkeletonAnimator* deathAnimation = nullptr;
    /// Editor: the trigger area bullets hit, and the one that decides walking or attacking.
    DedicatedColliderArea* bulletHitArea = nullptr;
    DedicatedColliderArea* attackRange = nullptr;
    /// Editor (may be empty): drops the rewards at death.
    ResourceEntityComponent* resourceEntityComponent = nullptr;
    /// Editor: called at every death (to show the death animation, for instance).
    engine::content::EventList OnDie;
    /// Editor: walking speed in world units per second before the speed factor (a quicker
    /// kind of zombie walks faster).
    float enemySpeed = 4.0f;

    /// Layer numbers (not masks) of "Player" and "Bullet", looked up on creation.
    int playerLayer = -1;
    int damagingLayer = -1;
    /// What the enemy walks to; set by StartMoving.
    engine::GameObject* followTarget = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: a machine of its own, the scope for its states, the wall it attacks.
    void Construct(std::unique_ptr<EnemyStateManager> enemyStateManager,
                   engine::di::Container& diContainer, WallManager& wallManager);

    /// Factor on the walking speed and the walk animation's speed, drawn in [0.7, 1.1] once,
    /// when the clone is created.
    float EnemyActionSpeedModifier() const { return _enemyActionSpeedModifier; }
    /// Sets the factor instead (tools and tests; the game keeps the drawn one).
    void SetEnemyActionSpeedModifier(float modifier) { _enemyActionSpeedModifier = modifier; }

    /// Walks to `target` (switches to Move).
    void StartMoving(engine::GameObject* target);
    void SetScale(engine::Vec3 scale);
    void SetPosition(engine::Vec3 position);
    /// Asks to go back to the pool at once, without dying.
    void RecycleEnemy();
    /// Forgets every listener of both events.
    void ResetEnemy();
    /// Raises OnEnemyDied and OnDie, then switches to Death; a death during the shrink raises
    /// both again but does not start a second one.
    void Die() override;
    /// Shrinks the art to nothing over 0.6 s of game time, then calls `onFinished`.
    void AnimateShrink(std::function<void()> onFinished);
    void AnimateBoom() {}
    /// One attack on the wall: a point of damage unless a subclass does otherwise.
    virtual void Attack();
    /// Passes an animation moment to the current state.
    void OnAnimationTrigger(AnimationTriggerType type) override;

    /// The contacts of the two trigger areas.
    void OnBulletHitAreaEntered(engine::Collider& other);
    void OnAttackRangeEntered(engine::Collider& other);
    void OnAttackRangeExited(engine::Collider& other);

    /// The enemy's machine (null before creation).
    EnemyStateManager* StateManager() const;
    /// True while the current state is `type`.
    bool IsInState(EnemyStateType type) const;
    /// The health a hand-out starts with: the template's.
    int startHealth() const { return _startHealth; }
    WallManager* wallManager() const { return _wallManager; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The state list of a new machine; subclasses with other speeds or intervals may differ.
    virtual void BuildStates();

private:
    void Subscribe();
    void Unsubscribe();

    using Runner = Core::StateMachine::StateMachineRunner<EnemyStateManager, EnemyStateType>;

    std::unique_ptr<EnemyStateManager> _enemyStateManager;
    std::unique_ptr<Runner> _stateRunner;
    engine::di::Container* _diContainer = nullptr;
    WallManager* _wallManager = nullptr;
    float _enemyActionSpeedModifier = 1.0f;
    int _startHealth = 0;
    engine::Vec3 _startScale{1, 1, 1};
    engine::Subscription _hitSubscription = 0;
    engine::Subscription _rangeEnterSubscription = 0;
    engine::Subscription _rangeExitSubscription = 0;
    int _wallLayer = -1;
};

}  // namespace VornFramework::Managers::Gameplay
