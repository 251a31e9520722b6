#pragma once
// A weapon in one of an actor's weapon slots. It needs no input: its machine looks for a
// target within range, turns the hand to it, fires (a bullet, or a ray that grows to the
// weapon's range), waits out the reload and looks again. An automatic weapon fires as soon as
// it has a target; a manual one only keeps aiming until its owner calls StartShooting.
//
// The data of the current level decides range, reload, whether the hand's turn is locked and
// what is fired. A slot without data is empty: the weapon waits unequipped until a weapon is
// equipped into it, which stores the data at the current level (growing the list as needed).
#include <memory>
#include <optional>
#include <vector>

#include "Core/StateMachine/StateMachineRunner.h"
#include "VornFramework/Gameplay/Weapons/WeaponStateManager.h"
#include "VornFramework/Gameplay/Weapons/WeaponTypes.h"
#include "engine/content/EventList.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/LayerMask.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Sequence.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine
namespace engine::anim {
class SkeletonAnimation;
}
namespace engine::render {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine::render
namespace engine::di {
class Container;
}
namespace VornFramework::Managers::Gameplay {
class BulletManager;
}
namespace VornFramework::Data {
class TemplateManager;
}

namespace VornFramework::Gameplay {

class WeaponData;

class Weapon : public engine::Component {
public:
    enum class WeaponShootingMode { manual = 0, automatic = 1 };

    /// Seconds without a target after which the hand goes back to rest.
    static constexpr float kReturnToRestAfter = 3.0f;
    /// Seconds of an aiming turn.
    static constexpr float kTurnDuration = 0.2f;

    // Editor fields.
    WeaponType holdedWeaponType = WeaponType::Range;
    WeaponShootingMode shootingMode = WeaponShootingMode::automatic;
    bool showHand = true;
    /// The layers targets are searched on.
    engine::content::LayerMask collisionLayer;
    /// One entry per weapon level; the entry at currentWeaponLevel is the current data.
    std::vector<const Gameplay::WeaponData*> WeaponData;
    int currentWeaponLevel = 0;
    /// Adds 180 degrees to the aiming angle (art drawn pointing the other way).
    bool isVerticallySwapped = false;
    /// The muzzle, the part that turns, the hand's and the weapon's pictures.
    engine::GameObject* bulletParent = nullptr;
    engine::GameObject* handParent = nullptr;
    engine::render::SpriteRenderer* handImage = nullptr;
    engine::render::SpriteRenderer* weaponImage = nullptr;
    /// Editor data no behaviour reads.
    engine::render::ParticleEmitter* warmingParent = nullptr;
    engine::render::ParticleEmitter* flameWarmingParent = nullptr;
    /// Only its tweens are stopped when the weapon is disabled.
    engine::GameObject* laserScaleParent = nullptr;
    /// The ray: its object is switched on when a ray shot starts, and the scale parent's
    /// scale shows its reach.
    engine::GameObject* flameMain = nullptr;
    engine::GameObject* flameScaleParent = nullptr;
    engine::anim::SkeletonAnimation* laserAnimation = nullptr;
    engine::content::EventList OnEquip;
    engine::content::EventList OnLevelUp;
    /// The hand's rest rotation, Euler degrees.
    engine::Vec3 _startRotation{};

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook.
    void Construct(std::unique_ptr<WeaponStateManager> weaponStateManager,
                   Managers::Gameplay::BulletManager& bulletManager,
                   engine::di::Container& diContainer, Data::TemplateManager& templateManager);

    /// True while the slot holds no weapon data.
    bool isSlotEmpty() const { return WeaponData.empty(); }
    /// True while an aiming turn runs.
    bool isRotating() const { return _isRotating; }
    /// The target; picked at random among those in range.
    engine::Collider* closestTarget() const { return _closestTarget.get(); }
    /// The data of the current level, or null when there is none.
    const Gameplay::WeaponData* CurrentData() const;
    /// The weapon's machine, or null before creation and after destruction.
    WeaponStateManager* stateManager() const;
    WeaponStateType CurrentStateType() const;

    /// Stores `newWeapon` at the current level, shows it, and (automatic, or when the slot
    /// was unequipped) starts looking for targets.
    void EquipWeapon(const Gameplay::WeaponData* newWeapon);
    void LevelUpWeapon(const Gameplay::WeaponData* weaponData);

    /// Forgets the target (the looking state starts afresh).
    void ClearTarget() { _closestTarget.Reset(); }
    void LookForTarget();
    void ReloadWeapon();
    /// Fires at the current target by the kind of the current data, or goes back to looking
    /// when there is no live target (unequipped when there is no data at all).
    void StartShooting();
    /// One search step of the looking state.
    void FindClosestTarget(bool rotationDefaulted, float timeInState);

    void RotateWeaponToTarget();
    void RestartRotation();
    void SetStartRotation();

    /// Fires one bullet at the target and reloads.
    void Shoot();
    /// Grows the ray to the weapon's range, holds it and reloads.
    void ShootContinously();
    void MeleeAttack();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Runner = Core::StateMachine::StateMachineRunner<WeaponStateManager, WeaponStateType>;

    void SwitchTo(WeaponStateType type);
    void SetWeaponImage();
    void SetRotation(engine::Vec3 eulerDegrees);
    /// Flips the hand's vertical axis while it points left, so its art is never upside down.
    void MirrorHandArt();
    void ChargeAndShoot(float range);
    void StartMeleeAttack();

    std::unique_ptr<WeaponStateManager> _weaponStateManager;
    std::optional<Runner> _stateRunner;
    Managers::Gameplay::BulletManager* _bulletManager = nullptr;
    engine::di::Container* _diContainer = nullptr;
    // Kept for the colour variants of the weapon's art; nothing reads it yet.
    Data::TemplateManager* _templateManager = nullptr;
    engine::WeakRef<engine::Collider> _closestTarget;
    bool _isRotating = false;
    engine::tween::Sequence _sequence;
    engine::BoxCollider* _addedCollider = nullptr;
    std::vector<engine::Collider*> _found;  // the search's results, kept to spare allocations
};

}  // namespace VornFramework::Gameplay

template <>
struct engine::content::EnumNames<VornFramework::Gameplay::Weapon::WeaponShootingMode> {
    static constexpr bool defined = true;
    using T = VornFramework::Gameplay::Weapon::WeaponShootingMode;
    static inline const std::vector<std::pair<T, const char*>> names = {
        {T::manual, "manual"}, {T::automatic, "automatic"}};
};
