#pragma once
// The game screen: the heads-up display shown during play, with the pause button, the
// resource bar and the wave panel. The hide-interface setting makes the whole display
// transparent (its controls stay where they are and still take touches); the wave panel is
// switched on when a wave starts. The session binds the pause button.
#include <functional>

#include "Core/ViewManager/UIView.h"

class GameplayGameViewWaveModeController;

namespace engine::di {
class SignalBus;
}
namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui
namespace Core::Managers {
class GameSettingsManager;
}
namespace Core::Signals {
class HideUIChangedSignal;
}
namespace VornFramework::Signals {
class InitializeWaveModeSignal;
}

namespace VornFramework::Controllers::Gameplay::GameView {

class GameplayGameViewResourceBarController;

class GameplayGameViewController : public Core::ViewManager::UIView {
public:
    /// Editor: the group whose opacity hides or shows the whole display. Not the one a fade
    /// of the view animates, or the fade would undo a hidden display.
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    /// Editor: the pause button.
    engine::ui::Button* settingsButton = nullptr;
    /// Editor: the screen's resource bar.
    GameplayGameViewResourceBarController* resourceBar = nullptr;
    /// Editor: the wave panel, off until the first wave starts.
    GameplayGameViewWaveModeController* wavePanel = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: the bus the setting and the waves are announced on, and the settings.
    void Construct(engine::di::SignalBus& signalBus,
                   Core::Managers::GameSettingsManager& settingsManager);

    /// Removes every listener of the pause button, then makes a click call `onPause`.
    void BindSettings(std::function<void()> onPause);

protected:
    /// Follows the hide-interface setting and the waves, and applies the setting as it is.
    void BeforeDisplay() override;
    /// Stops following both and unbinds the pause button.
    void BeforeHide() override;
    void OnDestroy() override;

private:
    void OnHideUIChanged(const Core::Signals::HideUIChangedSignal& signal);
    void OnInitializeWaveMode(const Signals::InitializeWaveModeSignal& signal);
    void ApplyHideUI(bool hidden);
    void Unsubscribe();

    engine::di::SignalBus* _signalBus = nullptr;
    Core::Managers::GameSettingsManager* _settingsManager = nullptr;
};

}  // namespace VornFramework::Controllers::Gameplay::GameView
