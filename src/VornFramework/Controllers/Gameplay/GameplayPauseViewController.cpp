/*
 * Connects the pause screen's controls to the settings and to the site's legal pages. The clicks
 * of continue and exit are supplied from outside through BindContinue and BindExit, and BeforeHide
 * clears them, so both have to be bound again for each display. The other controls are bound in
 * BeforeDisplay: the sliders and the hide button call the settings manager directly, while a page
 * button goes through OpenPage, which has PageAddress build and check the address before an opener
 * gets it.
 */
#include "VornFramework/Controllers/Gameplay/GameplayPauseViewController.h"

#include "Core/Managers/GameSettingsManager.h"
#include "VornFramework/Controllers/Gameplay/ButtonBinding.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Slider.h"

namespace VornFramework::Controllers::Gameplay {

void GameplayPauseViewController::Fields(engine::content::FieldVisitor& v) {
    UIView::Fields(v);
    v.Field("hideUIButton", hideUIButton);
    v.Field("continueButton", continueButton);
    v.Field("exitButton", exitButton);
    v.Field("termsOfServiceButton", termsOfServiceButton);
    v.Field("privacyPolicyButton", privacyPolicyButton);
    v.Field("musicSlider", musicSlider);
    v.Field("soundSlider", soundSlider);
    v.Field("siteAddress", siteAddress);
}

void GameplayPauseViewController::Construct(Core::Managers::GameSettingsManager& settingsManager) {
    _settingsManager = &settingsManager;
}

void GameplayPauseViewController::BindContinue(std::function<void()> onContinue) {
    RebindClick(continueButton, std::move(onContinue));
}

void GameplayPauseViewController::BindExit(std::function<void()> onExit) {
    RebindClick(exitButton, std::move(onExit));
}

std::string GameplayPauseViewController::PageAddress(const std::string& site,
                                                     const std::string& path) {
    // Trailing slashes are stripped because the path brings its own: a site ending in "//" and
    // "/privacy-policy" join with a single slash. An empty site leaves the bare path, which is no
    // web address, so the result is empty.
    std::string base = site;
    while (!base.empty() && base.back() == '/') base.pop_back();
    std::string address = base + path;
    // Checked before it is ever handed to the platform: a broken setting opens nothing.
    return engine::platform::IsOpenableAddress(address) ? address : std::string();
}

void GameplayPauseViewController::OpenPage(const char* path) {
    std::string address = PageAddress(siteAddress, path);
    if (address.empty()) {
        engine::log::Warning(
            "[{0}] The site address '{1}' is not an http or https address; "
            "{2} is not opened",
            gameObject().name(), siteAddress, path);
        return;
    }
    // An opener set through SetAddressOpener takes the platform's place, and it too receives only
    // addresses that passed the check.
    if (_openAddress)
        _openAddress(address);
    else
        engine::platform::OpenAddress(address);
}

void GameplayPauseViewController::BeforeDisplay() {
    // Copied to a local so that the callbacks hold the manager and not this view. The manager
    // therefore has to live as long as the bindings do.
    Core::Managers::GameSettingsManager* settings = _settingsManager;
    // Without settings the sliders and the hide button are left as they are, while the page
    // buttons below are still bound.
    if (settings) {
        RebindSlider(musicSlider, settings->BackgroundMusicVolume(),
                     [settings](float value) { settings->ChangeBackgroundMusicVolume(value); });
        RebindSlider(soundSlider, settings->SoundEffectsVolume(),
                     [settings](float value) { settings->ChangeSoundEffectsVolume(value); });
        // Read at each click, so pressing twice hides the display and shows it again.
        RebindClick(hideUIButton, [settings] { settings->ChangeHideUI(!settings->HideUI()); });
    }
    RebindClick(termsOfServiceButton, [this] { OpenPage(TermsOfServicePath); });
    RebindClick(privacyPolicyButton, [this] { OpenPage(PrivacyPolicyPath); });
}

void GameplayPauseViewController::BeforeHide() {
    UnbindClick(exitButton);
    UnbindClick(continueButton);
    UnbindSlider(musicSlider);
    UnbindSlider(soundSlider);
    UnbindClick(hideUIButton);
}

}  // namespace VornFramework::Controllers::Gameplay
