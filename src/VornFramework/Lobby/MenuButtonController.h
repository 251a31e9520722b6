#pragma once
// The lobby's menu button: a click opens the settings menu. It owns the click of the button
// on its own object while it is enabled.
#include "engine/core/Component.h"

namespace engine::ui {
class Button;
}
namespace VornFramework::Managers {
class LobbyViewManager;
}

namespace VornFramework::Lobby {

class MenuButtonController : public engine::Component {
public:
    /// Container hook: the view manager that shows the menu.
    void Construct(Managers::LobbyViewManager& lobbyViewManager);

protected:
    /// Takes the button on its own object.
    void OnCreate() override;
    /// Replaces every listener of the button with opening the menu.
    void OnEnable() override;
    /// Removes every listener of the button.
    void OnDisable() override;

private:
    void OpenMenu();

    engine::ui::Button* _menuButton = nullptr;
    Managers::LobbyViewManager* _lobbyViewManager = nullptr;
};

}  // namespace VornFramework::Lobby
