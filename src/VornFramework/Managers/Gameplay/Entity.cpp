#include "VornFramework/Managers/Gameplay/Entity.h"

#include "Station/LevelEntityComponent.h"
#include "VornFramework/Gameplay/Weapons/Weapon.h"
#include "VornFramework/Managers/Gameplay/EntityAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"

namespace VornFramework::Managers::Gameplay {

void Entity::EntityFields(engine::content::FieldVisitor& v) {
    v.Field("entityStatistics", entityStatistics);
    v.Field("entityType", entityType);
    v.Field("isArmed", isArmed);
    v.Field("isLeveling", isLeveling);
    v.Field("_levelEntityComponent", _levelEntityComponent);
    v.Field("EntityAnimator", EntityAnimator);
    v.Field("EntitySprite", EntitySprite);
    v.Field("rigidbody2D", rigidbody2D);
    v.Field("collider2D", collider2D);
    v.Field("weaponsSlots", weaponsSlots);
    v.Field("rewards", rewards);
}

// Whether creation and destruction relay the animator; an animated entity without one says
// so each time and works on without.
bool Entity::RelaysAnimator() const {
    if (entityType != EntityType::AnimatedMove)
        return false;
    if (!EntityAnimator) {
        engine::log::Error("Entity animation error: {0} has no EntityAnimator",
                           gameObject().Path());
        return false;
    }
    return true;
}

void Entity::OnCreate() {
    if (!RelaysAnimator())
        return;
    _relayedAnimator = EntityAnimator;
    _animatorSubscription = EntityAnimator->OnAnimationTrigger.Add(
        [this](AnimationTriggerType type) { OnAnimationTrigger(type); });
}

void Entity::OnDestroy() {
    if (!RelaysAnimator())
        return;
    if (auto* animator = _relayedAnimator.get(); animator && _animatorSubscription)
        animator->OnAnimationTrigger.Remove(_animatorSubscription);
    _relayedAnimator.Reset();
    _animatorSubscription = 0;
}

engine::GameObject* Entity::ArtObject() const {
    if (entityType == EntityType::AnimatedMove)
        return EntityAnimator ? &EntityAnimator->gameObject() : nullptr;
    return EntitySprite ? &EntitySprite->gameObject() : nullptr;
}

void Entity::SwitchArt(bool isBack) {
    Mirror(ArtObject(), isBack);
}

void Entity::Mirror(engine::GameObject* art, bool isBack) {
    if (!art)
        return;
    engine::Vec3 scale = art->transform().localScale();
    scale.x = isBack ? -1.0f : 1.0f;
    art->transform().SetLocalScale(scale);
}

void Entity::RotateArt(float zRotation) {
    engine::GameObject* art = ArtObject();
    if (!art)
        return;
    engine::tween::Kill(art->transform());
    engine::tween::Rotate(art->transform(), {0, 0, zRotation}, 0.2f);
}

void Entity::SetVelocity(engine::Vec2 velocity) {
    if (!rigidbody2D) {
        engine::log::Info("Entity {0}: no rigid body to set the velocity of", gameObject().Path());
        return;
    }
    if (rigidbody2D->bodyType() != engine::Rigidbody::BodyType::Static)
        rigidbody2D->SetVelocity(velocity);
}

void Entity::Damage(int damage) {
    entityStatistics.health -= damage;
    if (entityStatistics.health <= 0)
        Die();
}

}  // namespace VornFramework::Managers::Gameplay
