/*
 * Connects the menu's widgets to the settings and the view manager for as long as the menu is
 * shown. BeforeDisplay binds the controls and refreshes the texts, and BeforeHide takes the
 * bindings off again. Slider changes go straight to the settings manager, so the menu holds no
 * volume of its own. Construct has to come first, since BeforeDisplay reads the stored volumes.
 */
#include "VornFramework/Lobby/MenuController.h"

#include "Core/Localization/Translation.h"
#include "Core/Managers/GameSettingsManager.h"
#include "VornFramework/Controllers/Gameplay/ButtonBinding.h"
#include "VornFramework/Managers/LobbyViewManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace VornFramework::Lobby {

using Controllers::Gameplay::RebindClick;
using Controllers::Gameplay::RebindSlider;
using Controllers::Gameplay::UnbindClick;
using Controllers::Gameplay::UnbindSlider;
using Core::Localization::Translation;

namespace {

// A text left empty in the editor is skipped, so the menu still works without that label.
void SetMenuTranslated(engine::ui::Text* text, const char* key) {
    if (text)
        text->SetText(Translation::Translate(key));
}

}  // namespace

void MenuController::Fields(engine::content::FieldVisitor& v) {
    // The base view's fields go first; without this call the visitor would not reach them through
    // this class.
    UIView::Fields(v);
    v.Field("headerText", headerText);
    v.Field("musicSlider", musicSlider);
    v.Field("soundsSlider", soundsSlider);
    v.Field("rateUsButton", rateUsButton);
    v.Field("rateUsButtonText", rateUsButtonText);
    v.Field("exitButton", exitButton);
    v.Field("changeDifficultyButton", changeDifficultyButton);
    v.Field("changeDifficultyButtonText", changeDifficultyButtonText);
}

void MenuController::Construct(Managers::LobbyViewManager& lobbyViewManager,
                               Core::Managers::GameSettingsManager& gameSettingsManager) {
    _lobbyViewManager = &lobbyViewManager;
    _gameSettingsManager = &gameSettingsManager;
}

void MenuController::BeforeDisplay() {
    RebindClick(exitButton, [this] { Close(); });
    RebindClick(rateUsButton, [this] { RateUs(); });
    // The slider handlers capture this local pointer by value and not the menu, so they depend on
    // the settings manager staying alive while they are bound.
    Core::Managers::GameSettingsManager* settings = _gameSettingsManager;
    RebindSlider(musicSlider, settings->BackgroundMusicVolume(),
                 [settings](float value) { settings->ChangeBackgroundMusicVolume(value); });
    RebindSlider(soundsSlider, settings->SoundEffectsVolume(),
                 [settings](float value) { settings->ChangeSoundEffectsVolume(value); });
    // The texts are looked up on every display, so reopening the menu picks up whatever the
    // translations give at that moment.
    SetMenuTranslated(headerText, HeaderKey);
    SetMenuTranslated(changeDifficultyButtonText, ChangeDifficultyKey);
    SetMenuTranslated(rateUsButtonText, RateUsKey);
    // The change-difficulty button has a label and no action yet: pressing it does nothing.
}

// Counterpart of BeforeDisplay: a control bound there must be released here, because the button
// handlers capture this menu.
void MenuController::BeforeHide() {
    UnbindClick(exitButton);
    UnbindClick(rateUsButton);
    UnbindClick(changeDifficultyButton);
    UnbindSlider(musicSlider);
    UnbindSlider(soundsSlider);
}

void MenuController::Close() {
    _lobbyViewManager->SwitchOutView<MenuController>(false);
}

void MenuController::RateUs() {
    // The opener is empty until SetAddressOpener is called, and an empty one selects the
    // platform's.
    OpenTranslatedAddress(RateUsAddressKey, _openAddress, gameObject().name());
}

}  // namespace VornFramework::Lobby
