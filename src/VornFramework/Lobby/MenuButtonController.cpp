/*
 * Connects the click of a button on the same object to the lobby's view manager. OnCreate looks
 * the button up once, and enabling and disabling attach and clear the click. Without a button a
 * warning is logged and both steps do nothing.
 */
#include "VornFramework/Lobby/MenuButtonController.h"

#include "VornFramework/Lobby/MenuController.h"
#include "VornFramework/Managers/LobbyViewManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace VornFramework::Lobby {

void MenuButtonController::Construct(Managers::LobbyViewManager& lobbyViewManager) {
    _lobbyViewManager = &lobbyViewManager;
}

void MenuButtonController::OnCreate() {
    _menuButton = gameObject().GetComponent<engine::ui::Button>();
    if (!_menuButton)
        engine::log::Warning("[{0}] The menu button has no button to listen to",
                             gameObject().name());
}

void MenuButtonController::OnEnable() {
    if (!_menuButton)
        return;
    // Clearing first keeps a single handler, so one click opens the menu once; it also drops
    // listeners that other code added to this button.
    _menuButton->onClick.RemoveAllListeners();
    _menuButton->onClick.AddListener([this] { OpenMenu(); });
}

void MenuButtonController::OnDisable() {
    if (_menuButton)
        _menuButton->onClick.RemoveAllListeners();
}

void MenuButtonController::OpenMenu() {
    _lobbyViewManager->SwitchInView<MenuController>(false);
}

}  // namespace VornFramework::Lobby
