// The four states of an enemy.
#include "Station/ResourceEntityComponent.h"
#include "VornFramework/Managers/Gameplay/Enemies/BaseEnemy.h"
#include "VornFramework/Managers/Gameplay/Enemies/States/EnemyAttackState.h"
#include "VornFramework/Managers/Gameplay/Enemies/States/EnemyDeathState.h"
#include "VornFramework/Managers/Gameplay/Enemies/States/EnemyIdleState.h"
#include "VornFramework/Managers/Gameplay/Enemies/States/EnemyMoveState.h"
#include "VornFramework/Managers/Gameplay/EntityAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace VornFramework::Managers::Gameplay {

namespace {
constexpr float kZeroLength = 0.00001f;
// Steps of 0.02 s do not add up to a whole second exactly in floats; what is left of the
// cool-down below this is rounding, not time.
constexpr float kCoolDownRounding = 1e-4f;

EntityAnimator* AnimatorOf(const BaseEnemy& enemy) {
    return enemy.EntityAnimator;
}
}  // namespace

void EnemyIdleState::OnEnter() {
    if (EntityAnimator* animator = AnimatorOf(Enemy()))
        animator->SwitchToIdle();
}

void EnemyMoveState::OnEnter() {
    if (EntityAnimator* animator = AnimatorOf(Enemy()))
        animator->SetIsMoving(true, Enemy().EnemyActionSpeedModifier());
}

void EnemyMoveState::OnPhysicsUpdate() {
    BaseEnemy& enemy = Enemy();
    engine::Rigidbody* body = enemy.rigidbody2D;
    if (!body)
        return;
    engine::Vec2 velocity{0, 0};
    if (enemy.followTarget) {
        engine::Vec3 to = enemy.followTarget->transform().position() - enemy.transform().position();
        float length = to.Length();
        if (length > kZeroLength) {
            float speed = _enemySpeed * enemy.EnemyActionSpeedModifier() / length;
            velocity = {to.x * speed, to.y * speed};
        }
    }
    // Straight to the body, as the walk means it, whatever kind of body it is.
    body->SetVelocity(velocity);
}

void EnemyMoveState::OnExit() {
    if (engine::Rigidbody* body = Enemy().rigidbody2D)
        body->SetVelocity({0, 0});
    if (EntityAnimator* animator = AnimatorOf(Enemy()))
        animator->SetIsMoving(false, Enemy().EnemyActionSpeedModifier());
}

void EnemyAttackState::OnEnter() {
    CoolDown = Interval;
    if (EntityAnimator* animator = AnimatorOf(Enemy()))
        animator->SetIsAttacking(true);
}

void EnemyAttackState::OnPhysicsUpdate() {
    if (CoolDown > kCoolDownRounding) {
        CoolDown -= Enemy().runtime().time().fixedDeltaTime;
        return;
    }
    Enemy().Attack();
    CoolDown = Interval;
}

void EnemyAttackState::OnExit() {
    if (EntityAnimator* animator = AnimatorOf(Enemy()))
        animator->SetIsAttacking(false);
}

void EnemyDeathState::OnEnter() {
    BaseEnemy& enemy = Enemy();
    if (enemy.collider2D)
        enemy.collider2D->SetEnabled(false);
    if (enemy.resourceEntityComponent)
        enemy.resourceEntityComponent->DropResources(enemy.rewards);
    BaseEnemy* self = &enemy;
    enemy.AnimateShrink([self] {
        if (self->OnEnemyRecycled.HasSubscribers())
            self->OnEnemyRecycled.Invoke(*self);
    });
}

}  // namespace VornFramework::Managers::Gameplay
