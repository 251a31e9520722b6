/*
 * Runs the welcome screen, where play is offered only while both consent toggles are on. OnCreate
 * attaches the handlers, and each toggle change recomputes which of the play button and the info
 * text is visible. Play fires a signal on the bus, while the two page buttons open translated
 * addresses. OnDestroy detaches the same five handlers.
 */
#include "VornFramework/Lobby/WelcomeScreenHUDController.h"

#include "Core/Localization/Translation.h"
#include "VornFramework/Signals/OpenLobbySignal.h"
#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace VornFramework::Lobby {

using Core::Localization::Translation;

namespace {

void SetTranslated(engine::ui::Text* text, const char* key) {
    if (text)
        text->SetText(Translation::Translate(key));
}

// Switches the widget's whole game object, not just the component, and ignores an empty field.
void SetShown(engine::Component* widget, bool shown) {
    if (widget)
        widget->gameObject().SetActive(shown);
}

// The click or change event of a widget.
engine::ui::UiEvent<>& EventOf(engine::ui::Button& button) {
    return button.onClick;
}
// The overloads let Attach and Detach serve both widget kinds; a toggle's handler must accept the
// new value, a button's takes nothing.
engine::ui::UiEvent<bool>& EventOf(engine::ui::Toggle& toggle) {
    return toggle.onValueChanged;
}

// For an empty field it returns a default record, which Detach accepts, so callers need no null
// checks of their own.
template <class W, class Handler>
auto Attach(W* widget, Handler handler) {
    AttachedHandler<W> attached;
    if (widget) {
        attached.widget = widget;
        attached.subscription = EventOf(*widget).AddListener(std::move(handler));
    }
    return attached;
}

// Removes only the stored subscription and leaves other listeners alone. Resetting the record
// makes a second call harmless.
template <class A>
void Detach(A& attached) {
    if (auto* widget = attached.widget.get())
        EventOf(*widget).RemoveListener(attached.subscription);
    attached = {};
}

}  // namespace

void WelcomeScreenHUDController::Fields(engine::content::FieldVisitor& v) {
    v.Field("headerText", headerText);
    v.Field("ppToggle", ppToggle);
    v.Field("ppButton", ppButton);
    v.Field("ppLabelText", ppLabelText);
    v.Field("tosToggle", tosToggle);
    v.Field("tosButton", tosButton);
    v.Field("tosLabelText", tosLabelText);
    v.Field("playButton", playButton);
    v.Field("playButtonText", playButtonText);
    v.Field("infoText", infoText);
}

void WelcomeScreenHUDController::Construct(engine::di::SignalBus& signalBus) {
    _signalBus = &signalBus;
}

void WelcomeScreenHUDController::OnCreate() {
    _playClick = Attach(playButton, [this] { _signalBus->Fire(Signals::OpenLobbySignal{}); });
    // The new value is ignored because the result depends on both toggles, which UpdatePlayButton
    // reads again.
    _ppChange = Attach(ppToggle, [this](bool) { UpdatePlayButton(); });
    _tosChange = Attach(tosToggle, [this](bool) { UpdatePlayButton(); });
    _ppClick = Attach(ppButton, [this] { OpenPage(PrivacyPolicyAddressKey); });
    _tosClick = Attach(tosButton, [this] { OpenPage(TermsOfServiceAddressKey); });
    // Sets the starting state, since no change event has told the screen how the toggles stand.
    UpdatePlayButton();
}

void WelcomeScreenHUDController::OnFirstFrame() {
    SetTranslated(headerText, HeaderKey);
    SetTranslated(ppLabelText, PrivacyPolicyLabelKey);
    SetTranslated(tosLabelText, TermsOfServiceLabelKey);
    SetTranslated(playButtonText, PlayKey);
    SetTranslated(infoText, InfoKey);
}

// The handlers capture this controller, so they must be gone before it is, or a widget that
// outlives it would call into a destroyed object.
void WelcomeScreenHUDController::OnDestroy() {
    Detach(_playClick);
    Detach(_ppChange);
    Detach(_tosChange);
    Detach(_ppClick);
    Detach(_tosClick);
}

void WelcomeScreenHUDController::UpdatePlayButton() {
    // A missing toggle counts as never accepted: the screen then never offers play.
    bool accepted = ppToggle && ppToggle->isOn() && tosToggle && tosToggle->isOn();
    // The two are always opposites: with one toggle on and the other off, play is hidden and the
    // info text shown.
    SetShown(playButton, accepted);
    SetShown(infoText, !accepted);
}

void WelcomeScreenHUDController::OpenPage(const char* addressKey) {
    OpenTranslatedAddress(addressKey, _openAddress, gameObject().name());
}

}  // namespace VornFramework::Lobby
