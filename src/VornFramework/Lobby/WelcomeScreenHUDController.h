#pragma once
// The welcome screen: the player accepts the privacy policy and the terms of service with two
// toggles (each with a button that opens its page), and only then does the play button show
// and lead to the lobby. Until both are on, an info line says what is missing. Acceptance is
// not kept: the toggles start as the scene sets them every time the screen is made.
#include "VornFramework/Lobby/TranslatedAddress.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace engine::di {
class SignalBus;
}
namespace engine::ui {
class Text;
}

namespace VornFramework::Lobby {

/// A handler attached to a widget's event, and the widget, which its scene may free before
/// the one that attached it (a scene's objects go root by root).
template <class W>
struct AttachedHandler {
    engine::WeakRef<W> widget;
    engine::Subscription subscription = 0;
};

class WelcomeScreenHUDController : public engine::Component {
public:
    static constexpr const char* HeaderKey = "welcome:screen:header";
    static constexpr const char* PrivacyPolicyLabelKey = "privacy:policy:header";
    static constexpr const char* TermsOfServiceLabelKey = "terms:of:service:header";
    static constexpr const char* PlayKey = "welcome:screen:play";
    static constexpr const char* InfoKey = "welcome:screen:info";
    static constexpr const char* PrivacyPolicyAddressKey = "privacy:policy:url";
    static constexpr const char* TermsOfServiceAddressKey = "terms:of:service:url";

    // Editor: the screen's widgets.
    engine::ui::Text* headerText = nullptr;
    engine::ui::Toggle* ppToggle = nullptr;
    engine::ui::Button* ppButton = nullptr;
    engine::ui::Text* ppLabelText = nullptr;
    engine::ui::Toggle* tosToggle = nullptr;
    engine::ui::Button* tosButton = nullptr;
    engine::ui::Text* tosLabelText = nullptr;
    engine::ui::Button* playButton = nullptr;
    engine::ui::Text* playButtonText = nullptr;
    /// Editor: shown while the play button is hidden.
    engine::ui::Text* infoText = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: the project's signal bus, where play asks for the lobby.
    void Construct(engine::di::SignalBus& signalBus);

    /// Replaces what opens the two pages (the platform's by default).
    void SetAddressOpener(AddressOpener opener) { _openAddress = std::move(opener); }

protected:
    /// Wires play, both toggles and both page buttons, then shows or hides play.
    void OnCreate() override;
    /// Puts the translated texts on the header, the labels, play and the info line.
    void OnFirstFrame() override;
    /// Takes the five handlers off again.
    void OnDestroy() override;

private:
    void UpdatePlayButton();
    void OpenPage(const char* addressKey);

    engine::di::SignalBus* _signalBus = nullptr;
    AddressOpener _openAddress;
    AttachedHandler<engine::ui::Button> _playClick, _ppClick, _tosClick;
    AttachedHandler<engine::ui::Toggle> _ppChange, _tosChange;
};

}  // namespace VornFramework::Lobby
