#pragma once
// The lobby's settings menu, a view of the lobby's view manager: the music and effects
// volumes, a rate-us button that opens the store page, a change-difficulty button that only
// shows its label, and a close button. Its controls are bound only while it is displayed.
#include "Core/ViewManager/UIView.h"
#include "VornFramework/Lobby/TranslatedAddress.h"

namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui
namespace Core::Managers {
class GameSettingsManager;
}
namespace VornFramework::Managers {
class LobbyViewManager;
}

namespace VornFramework::Lobby {

class MenuController : public Core::ViewManager::UIView {
public:
    static constexpr const char* HeaderKey = "settings:window:header";
    static constexpr const char* ChangeDifficultyKey = "settings:window:difficulty:button";
    static constexpr const char* RateUsKey = "button:rate:us";
    static constexpr const char* RateUsAddressKey = "rate:us:url:android";

    // Editor: the menu's widgets.
    engine::ui::Text* headerText = nullptr;
    engine::ui::Slider* musicSlider = nullptr;
    engine::ui::Slider* soundsSlider = nullptr;
    engine::ui::Button* rateUsButton = nullptr;
    engine::ui::Text* rateUsButtonText = nullptr;
    /// Editor: closes the menu.
    engine::ui::Button* exitButton = nullptr;
    engine::ui::Button* changeDifficultyButton = nullptr;
    engine::ui::Text* changeDifficultyButtonText = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: the view manager that switches the menu and the settings it changes.
    void Construct(Managers::LobbyViewManager& lobbyViewManager,
                   Core::Managers::GameSettingsManager& gameSettingsManager);

    /// Replaces what opens the store page (the platform's by default).
    void SetAddressOpener(AddressOpener opener) { _openAddress = std::move(opener); }

protected:
    /// Binds close and rate-us, shows the stored volumes on the sliders without a change
    /// event and binds them, and puts the translated texts on the header and the buttons.
    void BeforeDisplay() override;
    /// Unbinds every button and both sliders.
    void BeforeHide() override;

private:
    void Close();
    void RateUs();

    Managers::LobbyViewManager* _lobbyViewManager = nullptr;
    Core::Managers::GameSettingsManager* _gameSettingsManager = nullptr;
    AddressOpener _openAddress;
};

}  // namespace VornFramework::Lobby
