/*
 * Registers the gameplay screen controllers and the camera manager as components and the session's
 * settings as a data asset, each under its unqualified class name. No type here has ops or a base
 * argument. Two of them, GameplayCameraManager and ReroruVararivSettings, are also the types of
 * fields that GameplayContextInstaller must find filled before it can bind the scene's services.
 */
#include "VornFramework/Installers/GameplayScreensRegistration.h"

#include "VornFramework/Controllers/Gameplay/GameView/GameplayGameViewController.h"
#include "VornFramework/Controllers/Gameplay/GameView/GameplayGameViewResourceBarController.h"
#include "VornFramework/Controllers/Gameplay/GameView/GameplayGameViewResourceItemController.h"
#include "VornFramework/Controllers/Gameplay/GameplayLostViewController.h"
#include "VornFramework/Controllers/Gameplay/GameplayPauseViewController.h"
#include "VornFramework/Managers/Gameplay/GameplayCameraManager.h"
#include "VornFramework/Managers/Gameplay/ReroruVararivSettings.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"
// The collaborators of the registered types: their injection needs them complete.
#include "Core/Managers/GameSettingsManager.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

void RegisterGameplayScreens(engine::content::ComponentRegistry& registry,
                             engine::content::AssetDatabase& assets) {
    using namespace VornFramework;
    using namespace VornFramework::Controllers::Gameplay;

    // GameView is needed to name the type but is left out of the string, so content refers to the
    // class name alone.
    registry.Register<GameView::GameplayGameViewController>("GameplayGameViewController");
    registry.Register<GameView::GameplayGameViewResourceBarController>(
        "GameplayGameViewResourceBarController");
    registry.Register<GameView::GameplayGameViewResourceItemController>(
        "GameplayGameViewResourceItemController");
    registry.Register<GameplayPauseViewController>("GameplayPauseViewController");
    registry.Register<GameplayLostViewController>("GameplayLostViewController");

    registry.Register<Managers::Gameplay::GameplayCameraManager>("GameplayCameraManager");
    // Goes to the asset database, not the component registry, although GameplayContextInstaller
    // binds it in the same way as the camera manager.
    assets.RegisterType<Managers::Gameplay::ReroruVararivSettings>("ReroruVararivSettings");
}
