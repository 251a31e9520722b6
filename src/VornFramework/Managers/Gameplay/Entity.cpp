#include "VornFramework/Managers/Gameplay/Entity.h"

#include "Station/LevelEntityComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace VornFramework::Managers::Gameplay {

void Entity::EntityFields(engine::content::FieldVisitor& v) {
    v.Field("entityStatistics", entityStatistics);
    v.Field("entityType", entityType);
    v.Field("isArmed", isArmed);
    v.Field("isLeveling", isLeveling);
    v.Field("_levelEntityComponent", _levelEntityComponent);
    v.Field("EntitySprite", EntitySprite);
    v.Field("rigidbody2D", rigidbody2D);
    v.Field("collider2D", collider2D);
    v.Field("rewards", rewards);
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
