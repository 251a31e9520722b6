#include "VornFramework/Installers/GameplayRegistration.h"

#include "Station/LevelEntityComponent.h"
#include "Station/LevelUpCanvas.h"
#include "Station/Resource.h"
#include "Station/ResourceEntityComponent.h"
#include "Station/ResourceSpawner.h"
#include "Station/Wall.h"
#include "Station/WallManager.h"
#include "Station/WallUpgradeSignal.h"
#include "Station/wallShake.h"
#include "VornFramework/Data/CoinResource.h"
#include "VornFramework/Data/GreenResource.h"
#include "VornFramework/Data/RedResource.h"
#include "VornFramework/Gameplay/Actionable.h"
#include "VornFramework/Gameplay/ActionableButton.h"
#include "VornFramework/Gameplay/Activator.h"
#include "VornFramework/Managers/Gameplay/Entity.h"
#include "VornFramework/Managers/Gameplay/PlayerManager.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
// The collaborators of the registered types: their injection needs them complete.
#include "Core/Managers/Pooling/ResourcesPoolManager.h"
#include "engine/core/RunSummary.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

void RegisterGameplayContent(engine::content::ComponentRegistry& registry,
                             engine::content::AssetDatabase& assets) {
    using namespace VornFramework;

    assets.RegisterType<Data::CoinResource>("CoinResource");
    assets.RegisterType<Data::GreenResource>("GreenResource");
    assets.RegisterType<Data::RedResource>("RedResource");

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
    registry.Register<LevelEntityComponent, Gameplay::Actionable>("LevelEntityComponent")
        .Op("LevelUpEntity", &LevelEntityComponent::LevelUpEntity);
    registry.Register<Gameplay::Activator>("Activator");

    registry.Register<Managers::Gameplay::PlayerManager>("PlayerManager");
    registry.Register<WallManager, Gameplay::Actionable>("WallManager")
        .Op("RepairWall", &WallManager::RepairWall)
        .Op("DealDamage", &WallManager::DealDamage);
    // The actors' base; an attack or a level-up's event may damage any of them.
    registry.Register<Managers::Gameplay::Entity>("Entity").Op("Damage",
                                                               &Managers::Gameplay::Entity::Damage);
    registry.Register<Wall, Managers::Gameplay::Entity>("Wall");
    registry.Register<wallShake>("wallShake");
    registry.Register<WallUpgradeSignal>("WallUpgradeSignal");
}
