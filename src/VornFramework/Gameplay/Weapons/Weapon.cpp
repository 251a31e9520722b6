#include "VornFramework/Gameplay/Weapons/Weapon.h"

#include <cmath>

#include "VornFramework/Gameplay/Weapons/WeaponData.h"
#include "VornFramework/Gameplay/Weapons/WeaponStates.h"
#include "VornFramework/Managers/Gameplay/Bullet.h"
#include "VornFramework/Managers/Gameplay/BulletManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace VornFramework::Gameplay {

namespace {
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kChargeSeconds = 0.3f;
constexpr float kShrinkSeconds = 1.0f;
constexpr float kLockedHandRotation = 90.0f;
constexpr float kStartRotationSeconds = 0.3f;
}  // namespace

using Core::StateMachine::MakeState;

void Weapon::Fields(engine::content::FieldVisitor& v) {
    v.Field("holdedWeaponType", holdedWeaponType);
    v.Field("shootingMode", shootingMode);
    v.Field("showHand", showHand);
    v.Field("collisionLayer", collisionLayer);
    v.Field("WeaponData", WeaponData);
    v.Field("currentWeaponLevel", currentWeaponLevel);
    v.Field("isVerticallySwapped", isVerticallySwapped);
    v.Field("bulletParent", bulletParent);
    v.Field("handParent", handParent);
    v.Field("handImage", handImage);
    v.Field("weaponImage", weaponImage);
    v.Field("warmingParent", warmingParent);
    v.Field("flameWarmingParent", flameWarmingParent);
    v.Field("laserScaleParent", laserScaleParent);
    v.Field("flameMain", flameMain);
    v.Field("flameScaleParent", flameScaleParent);
    v.Field("laserAnimation", laserAnimation);
    v.Field("OnEquip", OnEquip);
    v.Field("OnLevelUp", OnLevelUp);
    v.Field("_startRotation", _startRotation);
}

void Weapon::Construct(std::unique_ptr<WeaponStateManager> weaponStateManager,
                       Managers::Gameplay::BulletManager& bulletManager,
                       engine::di::Container& diContainer, Data::TemplateManager& templateManager) {
    _weaponStateManager = std::move(weaponStateManager);
    _bulletManager = &bulletManager;
    _diContainer = &diContainer;
    _templateManager = &templateManager;
}

const Gameplay::WeaponData* Weapon::CurrentData() const {
    if (currentWeaponLevel < 0 || static_cast<size_t>(currentWeaponLevel) >= WeaponData.size())
        return nullptr;
    return WeaponData[static_cast<size_t>(currentWeaponLevel)];
}

WeaponStateManager* Weapon::stateManager() const {
    return _stateRunner ? &_stateRunner->StateManager() : nullptr;
}

WeaponStateType Weapon::CurrentStateType() const {
    auto* machine = stateManager();
    auto* state = machine ? machine->CurrentState() : nullptr;
    return state ? state->GetStateType() : WeaponStateType::Unequipped;
}

void Weapon::SwitchTo(WeaponStateType type) {
    if (_stateRunner)
        _stateRunner->StateManager().SwitchState(type);
}

void Weapon::OnCreate() {
    _stateRunner.emplace(std::move(_weaponStateManager), *_diContainer);
    auto& machine = _stateRunner->StateManager();
    Runner::StateList states;
    states.push_back(
        MakeState<WeaponLookingForTargetState>(machine, WeaponStateType::LookingForTarget, *this));
    states.push_back(
        MakeState<WeaponMeleeAttackState>(machine, WeaponStateType::MeleeAttack, *this));
    states.push_back(MakeState<WeaponShootingState>(machine, WeaponStateType::Shooting, *this));
    states.push_back(MakeState<WeaponContinousShootingState>(
        machine, WeaponStateType::ContinousShooting, *this));
    states.push_back(MakeState<WeaponReloadState>(machine, WeaponStateType::Reload, *this));
    states.push_back(MakeState<WeaponUnequippedState>(machine, WeaponStateType::Unequipped));
    _stateRunner->Initialize(
        std::move(states),
        isSlotEmpty() ? WeaponStateType::Unequipped : WeaponStateType::LookingForTarget, true);
    SetWeaponImage();
}

void Weapon::OnDisable() {
    if (handParent)
        engine::tween::Kill(handParent->transform());
    // The killed turn never completes: without this a weapon left shooting would wait for it
    // for ever once enabled again.
    _isRotating = false;
    _sequence.Kill();
    if (laserScaleParent)
        engine::tween::Kill(laserScaleParent->transform());
}

void Weapon::OnDestroy() {
    if (_stateRunner) {
        _stateRunner->Dispose();
        _stateRunner.reset();
    }
}

void Weapon::SetWeaponImage() {
    if (handImage)
        handImage->gameObject().SetActive(showHand);
    const Gameplay::WeaponData* data = CurrentData();
    if (isSlotEmpty() || !data)
        return;
    if (handImage)
        handImage->SetEnabled(true);
    if (!weaponImage)
        return;
    weaponImage->sprite = data->weaponImage;
    if (data->isDamaging) {
        if (engine::PhysicsWorld* world = engine::PhysicsWorld::Of(runtime()))
            world->SetObjectLayer(weaponImage->gameObject(), "Damaging");
    }
    auto* melee = dynamic_cast<const MeleeTypeWeaponData*>(data);
    if (melee && melee->addColliderToTheWeapon) {
        // One collider, made on the first equip and resized on the later ones.
        if (!_addedCollider) {
            _addedCollider = &weaponImage->gameObject().AddComponent<engine::BoxCollider>();
            _addedCollider->SetTrigger(true);
        }
        engine::Rect bounds = weaponImage->localBounds();
        _addedCollider->SetSize({bounds.width, bounds.height});
    }
}

void Weapon::EquipWeapon(const Gameplay::WeaponData* newWeapon) {
    OnEquip.Invoke();
    bool wasUnequipped = CurrentStateType() == WeaponStateType::Unequipped;
    if (currentWeaponLevel < 0)
        currentWeaponLevel = 0;
    // An empty slot takes its first weapon at the current level.
    if (static_cast<size_t>(currentWeaponLevel) >= WeaponData.size())
        WeaponData.resize(static_cast<size_t>(currentWeaponLevel) + 1, nullptr);
    WeaponData[static_cast<size_t>(currentWeaponLevel)] = newWeapon;
    SetWeaponImage();
    if (shootingMode == WeaponShootingMode::automatic || (wasUnequipped && newWeapon))
        LookForTarget();
}

void Weapon::LevelUpWeapon(const Gameplay::WeaponData* weaponData) {
    OnLevelUp.Invoke();
    EquipWeapon(weaponData);
}

void Weapon::LookForTarget() {
    SwitchTo(WeaponStateType::LookingForTarget);
}

void Weapon::ReloadWeapon() {
    SwitchTo(WeaponStateType::Reload);
}

void Weapon::StartMeleeAttack() {
    SwitchTo(WeaponStateType::MeleeAttack);
}

void Weapon::MeleeAttack() {
    SwitchTo(WeaponStateType::Reload);
}

void Weapon::StartShooting() {
    const Gameplay::WeaponData* data = CurrentData();
    if (!data) {
        SwitchTo(WeaponStateType::Unequipped);
        return;
    }
    engine::Collider* target = _closestTarget.get();
    if (target && target->gameObject().activeInHierarchy()) {
        if (dynamic_cast<const BulletTypeWeaponData*>(data)) {
            SwitchTo(WeaponStateType::Shooting);
            return;
        }
        if (dynamic_cast<const RayTypeWeaponData*>(data)) {
            SwitchTo(WeaponStateType::ContinousShooting);
            return;
        }
    }
    SwitchTo(WeaponStateType::LookingForTarget);
}

void Weapon::FindClosestTarget(bool rotationDefaulted, float timeInState) {
    const Gameplay::WeaponData* data = CurrentData();
    engine::PhysicsWorld* world = engine::PhysicsWorld::Of(runtime());
    if (!data || !world)
        return;
    engine::Vec3 at = transform().position();
    world->OverlapCircle({at.x, at.y}, data->weaponRange, collisionLayer.bits, _found);
    std::erase_if(_found, [](engine::Collider* c) { return !c->gameObject().activeInHierarchy(); });
    // Any target in range, with equal chance: the name says closest, the choice is random.
    if (!_found.empty())
        _closestTarget = _found[static_cast<size_t>(
            runtime().random().Range(0, static_cast<int>(_found.size())))];
    if (!dynamic_cast<const RangeTypeWeaponData*>(data))
        return;
    if (_closestTarget.get()) {
        RotateWeaponToTarget();
        if (shootingMode == WeaponShootingMode::automatic)
            StartShooting();
    } else if (!rotationDefaulted && timeInState >= kReturnToRestAfter && !data->LockRotation) {
        RestartRotation();
    }
}

void Weapon::RotateWeaponToTarget() {
    engine::Collider* target = _closestTarget.get();
    if (!target || !weaponImage)
        return;
    engine::Vec3 to = target->transform().position();
    engine::Vec3 from = weaponImage->transform().position();
    float angle = std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
    if (isVerticallySwapped)
        angle += 180;
    SetRotation({0, 0, angle});
}

void Weapon::SetRotation(engine::Vec3 eulerDegrees) {
    if (!handParent)
        return;
    engine::Transform& hand = handParent->transform();
    // A new turn starts where the previous one would have ended.
    engine::tween::Kill(hand, true);
    _isRotating = true;
    const Gameplay::WeaponData* data = CurrentData();
    engine::tween::Tween turn =
        data && data->LockRotation
            ? engine::tween::LocalRotate(hand, {0, 0, kLockedHandRotation}, kTurnDuration)
            : engine::tween::Rotate(hand, eulerDegrees, kTurnDuration);
    engine::WeakRef<Weapon> self(this);
    turn.OnUpdate([self] {
        if (Weapon* w = self.get())
            w->MirrorHandArt();
    });
    turn.OnComplete([self] {
        if (Weapon* w = self.get()) {
            w->MirrorHandArt();
            w->_isRotating = false;
        }
    });
}

void Weapon::MirrorHandArt() {
    if (!handParent)
        return;
    // Turned past the vertical, the art would hang upside down; mirrored across the hand's
    // length it shows its top side up again, and the muzzle and the flame stay on the barrel.
    engine::Transform& hand = handParent->transform();
    bool left = std::cos(hand.rotation() * engine::kDegToRad) < -1e-4f;
    engine::Vec3 scale = hand.localScale();
    float y = left ? -std::fabs(scale.y) : std::fabs(scale.y);
    if (y != scale.y) {
        scale.y = y;
        hand.SetLocalScale(scale);
    }
}

void Weapon::RestartRotation() {
    SetRotation(_startRotation);
}

void Weapon::SetStartRotation() {
    if (!handParent)
        return;
    engine::WeakRef<Weapon> self(this);
    auto mirror = [self] {
        if (Weapon* w = self.get())
            w->MirrorHandArt();
    };
    engine::tween::LocalRotate(handParent->transform(), {0, 0, kLockedHandRotation},
                               kStartRotationSeconds)
        .OnUpdate(mirror)
        .OnComplete(mirror);
}

void Weapon::Shoot() {
    auto* data = dynamic_cast<const BulletTypeWeaponData*>(CurrentData());
    engine::Collider* target = _closestTarget.get();
    if (!data || !target || !bulletParent) {
        // Nothing to fire, or a target that is gone for good (one merely deactivated is
        // still fired at, where it was).
        SwitchTo(data ? WeaponStateType::LookingForTarget : WeaponStateType::Unequipped);
        return;
    }
    engine::Vec3 muzzle = bulletParent->transform().position();
    auto* bullet =
        _bulletManager->SpawnBullet<Managers::Gameplay::Bullet>(muzzle, data->bulletTemplate);
    if (bullet) {
        engine::Vec3 to = target->transform().position();
        engine::Vec2 direction{to.x - muzzle.x, to.y - muzzle.y};
        float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
        direction = length > 0.00001f ? direction * (1 / length) : engine::Vec2{0, 0};
        bullet->SetRotation(std::atan2(direction.y, direction.x) * kRadToDeg);
        bullet->SetVelocity({direction.x * data->bulletSpeed, direction.y * data->bulletSpeed, 0});
        // Twice the time it takes to cross the weapon's range.
        if (data->bulletSpeed > 0)
            bullet->SetLifetime(2 * data->weaponRange / data->bulletSpeed);
    }
    SwitchTo(WeaponStateType::Reload);
}

void Weapon::ShootContinously() {
    const Gameplay::WeaponData* data = CurrentData();
    if (!data || !dynamic_cast<const RangeTypeWeaponData*>(data))
        return;
    ChargeAndShoot(data->weaponRange);
}

void Weapon::ChargeAndShoot(float range) {
    _sequence.Kill();
    auto* ray = dynamic_cast<const RayTypeWeaponData*>(CurrentData());
    float hold = ray ? ray->overheatTime : 0;
    engine::tween::TweenManager* tweens = engine::tween::TweenManager::For(gameObject());
    if (!tweens || !flameScaleParent) {
        ReloadWeapon();
        return;
    }
    engine::Transform& reach = flameScaleParent->transform();
    engine::WeakRef<Weapon> self(this);
    _sequence = tweens->CreateSequence(&gameObject());
    _sequence
        .AppendCallback([self] {
            Weapon* w = self.get();
            if (!w)
                return;
            w->flameScaleParent->transform().SetLocalScale({0, 0, 1});
            if (w->flameMain)
                w->flameMain->SetActive(true);
            if (w->laserAnimation)
                w->laserAnimation->state().SetAnimation(0, "Idle", true);
        })
        .Append(engine::tween::Scale(reach, {range, range, 1}, kChargeSeconds))
        .AppendInterval(hold)
        .AppendCallback([self] {
            Weapon* w = self.get();
            if (!w)
                return;
            w->ReloadWeapon();
            engine::tween::Scale(w->flameScaleParent->transform(), {0, 0, 1}, kShrinkSeconds);
        });
}

}  // namespace VornFramework::Gameplay
