#pragma once
// What the application's scope holds that a content scene's components may ask for, bound in
// a test's outer scope: the component registry, the assets, a preference store and the
// player's settings over it.
#include <memory>

#include "Core/Managers/GameSettingsManager.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/PreferenceStore.h"

namespace game_test {

/// Binds them in `outer` before it is built; the signal bus must be declared there too.
inline void BindAppServices(engine::di::Container& outer,
                            engine::content::ComponentRegistry& registry,
                            engine::content::AssetDatabase& assets,
                            engine::platform::PreferenceStore& preferences) {
    outer.BindInstance(registry);
    outer.BindInstance(assets);
    outer.BindInstance(preferences);
    outer.BindSingle<Core::Managers::GameSettingsManager>([](engine::di::Container& c) {
        return std::make_unique<Core::Managers::GameSettingsManager>(
            c.Resolve<engine::di::SignalBus>(), c.Resolve<engine::platform::PreferenceStore>(),
            c.Resolve<engine::content::AssetDatabase>());
    });
}

}  // namespace game_test
