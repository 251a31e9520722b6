#pragma once
// The base of the actors (player, enemies, cars, the wall): their statistics, their body and
// main collider, their art (a rig driven through an EntityAnimator, or a plain sprite) and
// the rewards they drop.
//
// An animated entity relays its animator's triggers to OnAnimationTrigger from creation to
// destruction. A subclass with creation and destruction steps of its own replaces these (it
// does not call them), so the relay stands only for actors without their own.
#include <vector>

#include "VornFramework/Data/ResourceReward.h"
#include "VornFramework/Managers/Gameplay/AnimationTriggerType.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"

class LevelEntityComponent;

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine
namespace engine::render {
class SpriteRenderer;
}

namespace VornFramework::Gameplay {
class Weapon;
}

namespace VornFramework::Managers::Gameplay {

class EntityAnimator;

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
    /// The art when it is animated (entityType AnimatedMove).
    // Qualified: the field takes the class's name within Entity.
    Managers::Gameplay::EntityAnimator* EntityAnimator = nullptr;
    /// The art when it is a plain sprite.
    engine::render::SpriteRenderer* EntitySprite = nullptr;
    /// The body SetVelocity drives, and the main collider.
    engine::Rigidbody* rigidbody2D = nullptr;
    engine::Collider* collider2D = nullptr;
    /// The actor's weapon slots, in slot order.
    std::vector<VornFramework::Gameplay::Weapon*> weaponsSlots;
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
    /// A moment of the art's animation; nothing in the base.
    virtual void OnAnimationTrigger(AnimationTriggerType /*type*/) {}

    /// Mirrors the art (the animator's object when animated, else the sprite's): x scale -1
    /// when `isBack`, +1 otherwise.
    void SwitchArt(bool isBack);
    /// Turns the art to `zRotation` degrees the shortest way over 0.2 s of game time, after
    /// stopping every tween on its transform.
    void RotateArt(float zRotation);

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// The object that carries the art, or null when the field it comes from is not set.
    engine::GameObject* ArtObject() const;
    /// Sets the x scale of `art` (if any) to -1 when `isBack`, else +1.
    static void Mirror(engine::GameObject* art, bool isBack);

private:
    bool RelaysAnimator() const;

    // The animator the relay was added to, which may go first when it sits elsewhere.
    engine::WeakRef<Managers::Gameplay::EntityAnimator> _relayedAnimator;
    engine::Subscription _animatorSubscription = 0;
};

}  // namespace VornFramework::Managers::Gameplay

template <>
struct engine::content::EnumNames<VornFramework::Managers::Gameplay::Entity::EntityType> {
    static constexpr bool defined = true;
    using T = VornFramework::Managers::Gameplay::Entity::EntityType;
    static inline const std::vector<std::pair<T, const char*>> names = {
        {T::AnimatedMove, "AnimatedMove"}, {T::SpriteMove, "SpriteMove"}, {T::Static, "Static"}};
};
