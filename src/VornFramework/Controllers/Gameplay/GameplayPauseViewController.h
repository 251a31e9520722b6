#pragma once
// The pause screen, a pop-up over the game screen: continue and exit (bound by the session
// each time it is shown), a button that hides or shows the heads-up display, the music and
// sound volume sliders, and the two legal pages of the game's web site.
#include <functional>
#include <string>

#include "Core/ViewManager/UIView.h"

namespace engine::ui {
class Button;
class Slider;
}  // namespace engine::ui
namespace Core::Managers {
class GameSettingsManager;
}

namespace VornFramework::Controllers::Gameplay {

class GameplayPauseViewController : public Core::ViewManager::UIView {
public:
    static constexpr const char* TermsOfServicePath = "/terms-of-service";
    static constexpr const char* PrivacyPolicyPath = "/privacy-policy";

    /// Editor: hides or shows the heads-up display.
    engine::ui::Button* hideUIButton = nullptr;
    engine::ui::Button* continueButton = nullptr;
    engine::ui::Button* exitButton = nullptr;
    engine::ui::Button* termsOfServiceButton = nullptr;
    engine::ui::Button* privacyPolicyButton = nullptr;
    engine::ui::Slider* musicSlider = nullptr;
    engine::ui::Slider* soundSlider = nullptr;
    /// Editor: the game's web site, "https://" and the host; the legal pages' paths are
    /// added to it. Anything but an http or https address is never opened.
    std::string siteAddress = "https://station-siege.example";

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: the settings the sliders and the interface button change.
    void Construct(Core::Managers::GameSettingsManager& settingsManager);

    /// Removes every listener of the continue button, then makes a click call `onContinue`.
    void BindContinue(std::function<void()> onContinue);
    /// The same for the exit button.
    void BindExit(std::function<void()> onExit);

    /// The address of one of the site's pages: the site without a trailing slash, then
    /// `path`. Empty when the site is not an http or https address.
    static std::string PageAddress(const std::string& site, const std::string& path);

    /// What opens a page in the device's browser (the platform's by default). Returns
    /// whether it was opened.
    using AddressOpener = std::function<bool(const std::string&)>;
    void SetAddressOpener(AddressOpener opener) { _openAddress = std::move(opener); }

protected:
    /// Sets the sliders to the stored volumes without telling anyone, then binds every
    /// control but continue and exit to the settings and the pages.
    void BeforeDisplay() override;
    /// Unbinds exit, continue, both sliders and the interface button; the page buttons keep
    /// theirs until the next display replaces them.
    void BeforeHide() override;

private:
    void OpenPage(const char* path);

    Core::Managers::GameSettingsManager* _settingsManager = nullptr;
    AddressOpener _openAddress;
};

}  // namespace VornFramework::Controllers::Gameplay
