#pragma once
// The component types of the welcome screen and the lobby.
namespace engine::content {
class ComponentRegistry;
}

void RegisterLobbyContent(engine::content::ComponentRegistry& registry);
