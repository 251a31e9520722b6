/*
 * Adds the enemy, encounter and door classes to the component registry under their unqualified
 * class names. The enemy classes form a tree, given by the second type argument of Register:
 * BaseEnemy sits on Entity, then MeleeEnemy, DistanceEnemy and ZombieEnemy on BaseEnemy, and the
 * two remaining zombie variants on the melee and distance classes. RegisterGameplayContent calls
 * this as its last step, after it has registered Entity.
 */
#include "VornFramework/Installers/EnemiesRegistration.h"

#include "Station/Door.h"
#include "Station/GameplayGameViewWaveModeController.h"
#include "Station/Locked.h"
#include "VornFramework/Gameplay/Encounters/Area.h"
#include "VornFramework/Gameplay/Encounters/PeriodicSpawner.h"
#include "VornFramework/Managers/Gameplay/Enemies/BaseEnemy.h"
#include "VornFramework/Managers/Gameplay/Enemies/DistanceEnemy.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemiesManager.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemyBullet.h"
#include "VornFramework/Managers/Gameplay/Enemies/MeleeEnemy.h"
#include "VornFramework/Managers/Gameplay/Enemies/ZombieEnemy.h"
#include "engine/content/ComponentRegistry.h"
// The collaborators of the registered types: their injection needs them complete.
#include "Core/Managers/Pooling/EnemiesPoolManager.h"
#include "Station/WallManager.h"
#include "engine/core/RunSummary.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

void RegisterEnemyContent(engine::content::ComponentRegistry& registry) {
    using namespace VornFramework::Managers::Gameplay;
    using VornFramework::Gameplay::Area;
    using VornFramework::Gameplay::PeriodicSpawner;

    // Every enemy is an actor; event lists may kill, recycle or send any of them.
    registry.Register<BaseEnemy, Entity>("BaseEnemy")
        .Op("Die", &BaseEnemy::Die)
        .Op("RecycleEnemy", &BaseEnemy::RecycleEnemy)
        .Op("AnimateBoom", &BaseEnemy::AnimateBoom);
    // From here to ZombieEnemy no ops are listed; Die, RecycleEnemy and AnimateBoom appear once,
    // on BaseEnemy. A new enemy class names its direct parent, as MeleeZombieEnemy names
    // MeleeEnemy rather than BaseEnemy.
    registry.Register<MeleeEnemy, BaseEnemy>("MeleeEnemy");
    registry.Register<MeleeZombieEnemy, MeleeEnemy>("MeleeZombieEnemy");
    registry.Register<DistanceEnemy, BaseEnemy>("DistanceEnemy");
    registry.Register<DistanceZombieEnemy, DistanceEnemy>("DistanceZombieEnemy");
    registry.Register<ZombieEnemy, BaseEnemy>("ZombieEnemy");
    registry.Register<EnemyBullet>("EnemyBullet");
    registry.Register<EnemiesManager>("EnemiesManager");

    // The result of Op accepts a further Op, so both calls apply to the type just registered.
    registry.Register<Area>("Area").Op("Unlock", &Area::Unlock).Op("LockRoom", &Area::LockRoom);
    registry.Register<Locked>("Locked");
    registry.Register<Door>("Door")
        .Op("Activate", &Door::Activate)
        .Op("Deactivate", &Door::Deactivate);
    registry.Register<PeriodicSpawner>("PeriodicSpawner");
    registry.Register<GameplayGameViewWaveModeController>("GameplayGameViewWaveModeController");
}
