/*
 * Fills two registries for the gameplay scene: data-asset types go to the asset database, and
 * component types, with the ops that can be called by name, go to the component registry. The
 * order puts a base ahead of the classes that name it: Actionable before LevelEntityComponent,
 * WallManager and Road, Entity before Player, Wall and Car, and EntityAnimator before
 * EntitySkeletonAnimator. The enemies come last, through RegisterEnemyContent, whose BaseEnemy
 * names Entity in the same way.
 */
#include "VornFramework/Installers/GameplayRegistration.h"

#include "Station/Car.h"
#include "Station/LevelEntityComponent.h"
#include "Station/LevelUpCanvas.h"
#include "Station/Resource.h"
#include "Station/ResourceEntityComponent.h"
#include "Station/ResourceSpawner.h"
#include "Station/Road.h"
#include "Station/TrafficJamAnimation.h"
#include "Station/TrafficManager.h"
#include "Station/VFXPlay.h"
#include "Station/Wall.h"
#include "Station/WallManager.h"
#include "Station/WallUpgradeSignal.h"
#include "Station/WeaponSpot.h"
#include "Station/wallShake.h"
#include "VornFramework/Data/CoinResource.h"
#include "VornFramework/Data/GreenResource.h"
#include "VornFramework/Data/RedResource.h"
#include "VornFramework/Data/TemplateManager.h"
#include "VornFramework/Gameplay/Actionable.h"
#include "VornFramework/Gameplay/ActionableButton.h"
#include "VornFramework/Gameplay/Activator.h"
#include "VornFramework/Gameplay/DesktopSteering.h"
#include "VornFramework/Gameplay/Session/GameplayManager.h"
#include "VornFramework/Gameplay/Weapons/Weapon.h"
#include "VornFramework/Gameplay/Weapons/WeaponData.h"
#include "VornFramework/Gameplay/Weapons/WeaponManager.h"
#include "VornFramework/Installers/EnemiesRegistration.h"
#include "VornFramework/Managers/Gameplay/Bullet.h"
#include "VornFramework/Managers/Gameplay/BulletManager.h"
#include "VornFramework/Managers/Gameplay/DedicatedColliderArea.h"
#include "VornFramework/Managers/Gameplay/Entity.h"
#include "VornFramework/Managers/Gameplay/EntityAnimator.h"
#include "VornFramework/Managers/Gameplay/EntityDeathSkeletonAnimator.h"
#include "VornFramework/Managers/Gameplay/EntitySkeletonAnimator.h"
#include "VornFramework/Managers/Gameplay/ObjectIdleScaleAnimation.h"
#include "VornFramework/Managers/Gameplay/Player.h"
#include "VornFramework/Managers/Gameplay/PlayerManager.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
// The collaborators of the registered types: their injection needs them complete.
#include "Core/Input/InputManager.h"
#include "Core/Managers/Pooling/CarPoolManager.h"
#include "Core/Managers/Pooling/ResourcesPoolManager.h"
#include "engine/core/RunSummary.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

void RegisterGameplayContent(engine::content::ComponentRegistry& registry,
                             engine::content::AssetDatabase& assets) {
    using namespace VornFramework;

    // The three resource kinds are registered as assets, while Resource, ResourceSpawner and
    // ResourceEntityComponent below are components and go to the other registry.
    assets.RegisterType<Data::CoinResource>("CoinResource");
    assets.RegisterType<Data::GreenResource>("GreenResource");
    assets.RegisterType<Data::RedResource>("RedResource");
    // Each weapon data class has a line of its own, and none names WeaponData as a base, unlike
    // the derived components below. A new weapon data class therefore needs its own line too.
    assets.RegisterType<Gameplay::WeaponData>("WeaponData");
    assets.RegisterType<Gameplay::MeleeTypeWeaponData>("MeleeTypeWeaponData");
    assets.RegisterType<Gameplay::RotateTypeWeaponData>("RotateTypeWeaponData");
    assets.RegisterType<Gameplay::RangeTypeWeaponData>("RangeTypeWeaponData");
    assets.RegisterType<Gameplay::BulletTypeWeaponData>("BulletTypeWeaponData");
    assets.RegisterType<Gameplay::RayTypeWeaponData>("RayTypeWeaponData");
    // An asset of this type fills templateManager in GameplayContextInstaller, which throws while
    // that field is null.
    assets.RegisterType<Data::TemplateManager>("TemplateManager");

    // The session's driver and the intro's hooks, which the intro's timeline calls.
    registry.Register<Gameplay::Session::GameplayManager>("GameplayManager")
        .Op("StartGameplay", &Gameplay::Session::GameplayManager::StartGameplay);
    // Op strings repeat the method names with their exact case: InitializeGameplay starts with a
    // capital and upgradeRoad does not. Content that calls an op should use the same spelling.
    registry.Register<TrafficJamAnimation>("TrafficJamAnimation")
        .Op("InitializeGameplay", &TrafficJamAnimation::InitializeGameplay)
        .Op("DisableAnimation", &TrafficJamAnimation::DisableAnimation)
        .Op("upgradeRoad", &TrafficJamAnimation::upgradeRoad)
        .Op("upgradeGasStation", &TrafficJamAnimation::upgradeGasStation)
        .Op("upgradeWall", &TrafficJamAnimation::upgradeWall);

    // The cast selects the CollectResources that takes one ResourceData pointer and returns void.
    // The bare name of an overloaded method would not tell the Op template which function is
    // meant.
    registry.Register<Managers::Gameplay::ResourcesManager>("ResourcesManager")
        .Op("CollectResources",
            static_cast<void (Managers::Gameplay::ResourcesManager::*)(Data::ResourceData*)>(
                &Managers::Gameplay::ResourcesManager::CollectResources));
    registry.Register<Resource>("Resource");
    registry.Register<ResourceEntityComponent>("ResourceEntityComponent");
    registry.Register<ResourceSpawner>("ResourceSpawner");
    // Event lists may perform any paid action, whatever it is.
    registry.Register<Gameplay::Actionable>("Actionable")
        .Op("PerformAction", &Gameplay::Actionable::PerformAction);
    registry.Register<Gameplay::ActionableButton>("ActionableButton");
    registry.Register<LevelUpCanvas>("LevelUpCanvas");
    // LevelEntityComponent names Actionable as its base, so PerformAction is listed once, above,
    // and only LevelUpEntity is added here.
    registry.Register<LevelEntityComponent, Gameplay::Actionable>("LevelEntityComponent")
        .Op("LevelUpEntity", &LevelEntityComponent::LevelUpEntity);
    registry.Register<Gameplay::Activator>("Activator");

    registry.Register<Managers::Gameplay::PlayerManager>("PlayerManager");
    // WallManager is an Actionable, whereas Wall, further down, is an Entity. DealDamage here and
    // Damage on Entity are therefore separate ops on unrelated registrations, and an event that
    // targets the wall has to name the one its target type offers.
    registry.Register<WallManager, Gameplay::Actionable>("WallManager")
        .Op("RepairWall", &WallManager::RepairWall)
        .Op("DealDamage", &WallManager::DealDamage)
        .Op("RestoreFullHealth", &WallManager::RestoreFullHealth);
    // The actors' base; an attack or a level-up's event may damage any of them.
    using Managers::Gameplay::Entity;
    // Player, Wall and Car below and BaseEnemy in RegisterEnemyContent name this class as their
    // base, so an op added here has to make sense for all four.
    registry.Register<Entity>("Entity")
        .Op("Damage", &Entity::Damage)
        .Op("SwitchArt", &Entity::SwitchArt)
        .Op("RotateArt", &Entity::RotateArt);
    // The actors' art and its helpers.
    using Managers::Gameplay::EntityAnimator;
    registry.Register<EntityAnimator>("EntityAnimator")
        .Op("SwitchToIdle", &EntityAnimator::SwitchToIdle)
        .Op("SwitchToDying", &EntityAnimator::SwitchToDying)
        .Op("AnimateTakeDamage", &EntityAnimator::AnimateTakeDamage);
    registry.Register<Managers::Gameplay::EntitySkeletonAnimator, EntityAnimator>(
        "EntitySkeletonAnimator");
    // Unlike EntitySkeletonAnimator, this class is registered without EntityAnimator as its base.
    // AnimateDeath is the one op listed for it, and SwitchToDying is not.
    registry
        .Register<Managers::Gameplay::EntityDeathSkeletonAnimator>("EntityDeathSkeletonAnimator")
        .Op("AnimateDeath", &Managers::Gameplay::EntityDeathSkeletonAnimator::AnimateDeath);
    // The spelling Swtich is that of the methods themselves. The string and the member pointer are
    // independent: after a rename in C++ the compiler checks the pointer but not the string, so
    // content keeps using the string as written here.
    registry.Register<Managers::Gameplay::Player, Entity>("Player")
        .Op("SwtichToMove", &Managers::Gameplay::Player::SwtichToMove)
        .Op("SwtichToIdle", &Managers::Gameplay::Player::SwtichToIdle)
        .Op("Kill", &Managers::Gameplay::Player::Kill);
    // Weapons, what they fire and how they are handed over.
    registry.Register<Gameplay::Weapon>("Weapon")
        .Op("EquipWeapon", &Gameplay::Weapon::EquipWeapon)
        .Op("LevelUpWeapon", &Gameplay::Weapon::LevelUpWeapon)
        .Op("LookForTarget", &Gameplay::Weapon::LookForTarget)
        .Op("ReloadWeapon", &Gameplay::Weapon::ReloadWeapon)
        .Op("StartShooting", &Gameplay::Weapon::StartShooting)
        .Op("RestartRotation", &Gameplay::Weapon::RestartRotation)
        .Op("SetStartRotation", &Gameplay::Weapon::SetStartRotation);
    registry.Register<Gameplay::DesktopSteering>("DesktopSteering");
    registry.Register<Managers::Gameplay::Bullet>("Bullet");
    registry.Register<Managers::Gameplay::BulletManager>("BulletManager");
    // The manager offers the hand-over as an op, while equipping and levelling a single weapon are
    // ops of Weapon itself.
    registry.Register<Gameplay::WeaponManager>("WeaponManager")
        .Op("GivePlayerWeapon", &Gameplay::WeaponManager::GivePlayerWeapon);
    registry.Register<WeaponSpot>("WeaponSpot")
        .Op("ShowWeapon", &WeaponSpot::ShowWeapon)
        .Op("HideWeapon", &WeaponSpot::HideWeapon);
    registry.Register<Managers::Gameplay::DedicatedColliderArea>("DedicatedColliderArea");
    registry.Register<Managers::Gameplay::ObjectIdleScaleAnimation>("ObjectIdleScaleAnimation");
    // Wall adds no ops to those listed for Entity; repairing and restoring health are ops of
    // WallManager.
    registry.Register<Wall, Managers::Gameplay::Entity>("Wall");
    // The lower-case string follows the class name exactly.
    registry.Register<wallShake>("wallShake");

    // The traffic: a level-up's event makes the pump faster, the intro starts or buys a road.
    registry.Register<TrafficManager>("TrafficManager")
        .Op("DecreseRefuelTime", &TrafficManager::DecreseRefuelTime);
    // Initialize and purchase are Road's own ops; PerformAction is listed only on its base,
    // Actionable.
    registry.Register<Road, Gameplay::Actionable>("Road")
        .Op("Initialize", &Road::Initialize)
        .Op("purchase", &Road::purchase);
    registry.Register<Car, Managers::Gameplay::Entity>("Car")
        .Op("SetRidingState", &Car::SetRidingState)
        .Op("SetIdleState", &Car::SetIdleState)
        .Op("FillRefuelBar", &Car::FillRefuelBar);
    registry.Register<VFXPlay>("VFXPlay").Op("playAll", &VFXPlay::playAll);
    registry.Register<WallUpgradeSignal>("WallUpgradeSignal");

    // Only the component registry is passed on, since the enemies and encounters register no asset
    // types.
    RegisterEnemyContent(registry);
}
