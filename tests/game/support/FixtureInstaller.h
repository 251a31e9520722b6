#pragma once
// A fixture scene's installer: every service the scene names ("services", a list of its
// components) bound as the instance it is, and a fresh machine per request for every actor,
// as the gameplay scene's installer does. A named component that is no known service fails
// the load.
#include <stdexcept>
#include <vector>

#include "Core/Managers/Pooling/BulletPoolManager.h"
#include "Core/Managers/Pooling/EnemiesPoolManager.h"
#include "Core/Managers/Pooling/ResourcesPoolManager.h"
#include "Core/StateMachine/StateMachineUpdater.h"
#include "Station/WallManager.h"
#include "VornFramework/Data/TemplateManager.h"
#include "VornFramework/Gameplay/Weapons/WeaponManager.h"
#include "VornFramework/Installers/GameplayStateManagers.h"
#include "VornFramework/Managers/Gameplay/BulletManager.h"
#include "VornFramework/Managers/Gameplay/Enemies/EnemiesManager.h"
#include "VornFramework/Managers/Gameplay/PlayerManager.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"

namespace game_test {

class FixtureInstaller : public engine::Component, public engine::content::IInstaller {
public:
    std::vector<engine::Component*> services;

    void Fields(engine::content::FieldVisitor& v) { v.Field("services", services); }
    void InstallBindings(engine::di::Container& container) override {
        using namespace VornFramework::Managers::Gameplay;
        using namespace Core::Managers::Pooling;
        for (engine::Component* c : services) {
            if (!(Bind<Core::StateMachine::StateMachineUpdater>(container, c) ||
                  Bind<ResourcesManager>(container, c) ||
                  Bind<ResourcesPoolManager>(container, c) ||
                  Bind<EnemiesPoolManager>(container, c) || Bind<EnemiesManager>(container, c) ||
                  Bind<PlayerManager>(container, c) || Bind<WallManager>(container, c) ||
                  Bind<BulletPoolManager>(container, c) || Bind<BulletManager>(container, c) ||
                  Bind<VornFramework::Gameplay::WeaponManager>(container, c)))
                throw std::logic_error("no binding for " + c->gameObject().Path());
        }
        // The weapons take the template variants, a data asset of the gameplay scope.
        container.BindInstance(_templateManager);
        VornFramework::Installers::InstallGameplayStateManagers(container);
    }

private:
    VornFramework::Data::TemplateManager _templateManager;

    template <class T>
    static bool Bind(engine::di::Container& container, engine::Component* c) {
        auto* t = dynamic_cast<T*>(c);
        if (t)
            container.BindInstance(*t);
        return t != nullptr;
    }
};

}  // namespace game_test
