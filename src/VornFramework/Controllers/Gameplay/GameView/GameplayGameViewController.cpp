/*
 * Keeps the heads-up display in step with two announcements while it is displayed: a change of the
 * hide-interface setting and the start of a wave. BeforeDisplay subscribes to both and reads the
 * setting once, since a change made while the view was not displayed sent it no signal. The
 * handlers then touch only the canvas group's opacity or the wave panel's object. BeforeHide drops
 * the subscriptions and the pause button's binding. Construct has to run before a display, or the
 * view appears without following either signal.
 */
#include "VornFramework/Controllers/Gameplay/GameView/GameplayGameViewController.h"

#include "Core/Managers/GameSettingsManager.h"
#include "Core/Signals/HideUIChangedSignal.h"
#include "Station/GameplayGameViewWaveModeController.h"
#include "VornFramework/Controllers/Gameplay/ButtonBinding.h"
#include "VornFramework/Controllers/Gameplay/GameView/GameplayGameViewResourceBarController.h"
#include "VornFramework/Signals/InitializeWaveModeSignal.h"
#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/CanvasGroup.h"

namespace VornFramework::Controllers::Gameplay::GameView {

using Core::Signals::HideUIChangedSignal;
using Signals::InitializeWaveModeSignal;

// Its manager hides it before a scene unloads; this covers a view destroyed on its own.
void GameplayGameViewController::OnDestroy() {
    Unsubscribe();
}

void GameplayGameViewController::Fields(engine::content::FieldVisitor& v) {
    // Without this call the base view's own fields would not be visited for this class.
    UIView::Fields(v);
    v.Field("canvasGroup", canvasGroup);
    v.Field("settingsButton", settingsButton);
    v.Field("resourceBar", resourceBar);
    v.Field("wavePanel", wavePanel);
}

void GameplayGameViewController::Construct(engine::di::SignalBus& signalBus,
                                           Core::Managers::GameSettingsManager& settingsManager) {
    _signalBus = &signalBus;
    _settingsManager = &settingsManager;
}

void GameplayGameViewController::BindSettings(std::function<void()> onPause) {
    RebindClick(settingsButton, std::move(onPause));
}

void GameplayGameViewController::BeforeDisplay() {
    if (_signalBus) {
        _signalBus->Subscribe<HideUIChangedSignal>(this,
                                                   &GameplayGameViewController::OnHideUIChanged);
        _signalBus->Subscribe<InitializeWaveModeSignal>(
            this, &GameplayGameViewController::OnInitializeWaveMode);
    }
    // A display hidden before it was switched out stays hidden when it comes back.
    if (_settingsManager)
        ApplyHideUI(_settingsManager->HideUI());
}

// The pause button's click is dropped too, so BindSettings has to be called again before the next
// display.
void GameplayGameViewController::BeforeHide() {
    Unsubscribe();
    UnbindClick(settingsButton);
}

void GameplayGameViewController::Unsubscribe() {
    // A view that was never constructed has no bus and so nothing to leave. Otherwise BeforeHide
    // and OnDestroy can both come here, and the second call may find the subscriptions already
    // gone.
    if (!_signalBus)
        return;
    _signalBus->TryUnsubscribe<HideUIChangedSignal>(this,
                                                    &GameplayGameViewController::OnHideUIChanged);
    _signalBus->TryUnsubscribe<InitializeWaveModeSignal>(
        this, &GameplayGameViewController::OnInitializeWaveMode);
}

void GameplayGameViewController::OnHideUIChanged(const HideUIChangedSignal& signal) {
    ApplyHideUI(signal.Value());
}

// The panel is only ever switched on here, so the signal of a later wave leaves it as it is.
void GameplayGameViewController::OnInitializeWaveMode(const InitializeWaveModeSignal&) {
    if (wavePanel)
        wavePanel->gameObject().SetActive(true);
}

void GameplayGameViewController::ApplyHideUI(bool hidden) {
    // Only the opacity: the controls stay in place and keep taking touches.
    if (canvasGroup)
        canvasGroup->alpha = hidden ? 0.0f : 1.0f;
}

}  // namespace VornFramework::Controllers::Gameplay::GameView
