#pragma once
// The content types of the enemies and the encounters that send them: the enemy classes, the
// manager, the areas with their locks and doors, the wave spawner and the wave panel.
namespace engine::content {
class ComponentRegistry;
}

void RegisterEnemyContent(engine::content::ComponentRegistry& registry);
