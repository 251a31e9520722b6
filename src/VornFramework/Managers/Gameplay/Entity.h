#pragma once
// The base of the actors (player, enemies, cars, the wall): their statistics, their body and
// main collider, their sprite and the rewards they drop.
#include <vector>

#include "VornFramework/Data/ResourceReward.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class LevelEntityComponent;

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine
namespace engine::render {
class SpriteRenderer;
}

namespace VornFramework::Managers::Gameplay {

class Entity : public engine::Component {
public:
    /// How the actor's art is made and moved.
    enum class EntityType { AnimatedMove = 0, SpriteMove = 1, Static = 2 };

    struct EntityStatistics {
        /// Hit points left; lowered by Damage.
        int health = 0;
        /// The actor's damage figure; what it means depends on the actor.
        int damage = 0;

        void Fields(engine::content::FieldVisitor& v) {
            v.Field("health", health);
            v.Field("damage", damage);
        }
    };

    EntityStatistics entityStatistics;
    EntityType entityType = EntityType::AnimatedMove;
    /// Editor marks that no operation reads.
    bool isArmed = false;
    bool isLeveling = false;
    LevelEntityComponent* _levelEntityComponent = nullptr;
    /// The art when it is a plain sprite.
    engine::render::SpriteRenderer* EntitySprite = nullptr;
    /// The body SetVelocity drives, and the main collider.
    engine::Rigidbody* rigidbody2D = nullptr;
    engine::Collider* collider2D = nullptr;
    /// What the actor drops when it dies.
    std::vector<Data::ResourceReward> rewards;

    /// The entity's editor fields; subclasses call it from their own Fields.
    void EntityFields(engine::content::FieldVisitor& v);
    void Fields(engine::content::FieldVisitor& v) { EntityFields(v); }

    /// Sets the body's velocity unless the body is static; without a body it notes so in the
    /// log and changes nothing.
    void SetVelocity(engine::Vec2 velocity);
    /// Takes `damage` off the health (no bounds) and calls Die when it is then 0 or less, every
    /// time, also when the actor was already down.
    void Damage(int damage);
    /// What the actor does when its health runs out; nothing in the base.
    virtual void Die() {}
};

}  // namespace VornFramework::Managers::Gameplay

template <>
struct engine::content::EnumNames<VornFramework::Managers::Gameplay::Entity::EntityType> {
    static constexpr bool defined = true;
    using T = VornFramework::Managers::Gameplay::Entity::EntityType;
    static inline const std::vector<std::pair<T, const char*>> names = {
        {T::AnimatedMove, "AnimatedMove"}, {T::SpriteMove, "SpriteMove"}, {T::Static, "Static"}};
};
