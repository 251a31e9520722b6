#pragma once
// Registers the gameplay screens, the gameplay camera and the session's settings asset.
namespace engine::content {
class AssetDatabase;
class ComponentRegistry;
}  // namespace engine::content

void RegisterGameplayScreens(engine::content::ComponentRegistry& registry,
                             engine::content::AssetDatabase& assets);
