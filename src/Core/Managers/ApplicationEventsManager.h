#pragma once
// Turns the platform's pause, focus and quit notifications into events the game's services
// can subscribe to. Losing focus is the application going to the background (the save point
// of the game state store); pausing alone is not.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Core::Managers {

/// Instance of the project scope, placed on the start scene. The engine delivers the
/// notifications between frames, on the main thread.
class ApplicationEventsManager : public engine::Component {
public:
    /// Raised with true when the application is paused, false when it resumes.
    engine::Event<bool> OnApplicationPauseEvent;
    /// Raised with true when the application gains focus, false when it loses it.
    engine::Event<bool> OnApplicationFocusEvent;
    /// Raised once when the application quits.
    engine::Event<> OnApplicationQuitEvent;
    /// Raised when the application gains focus, before OnApplicationFocusEvent.
    engine::Event<> OnForegroundingEvent;
    /// Raised when the application loses focus, before OnApplicationFocusEvent.
    engine::Event<> OnBackgroundingEvent;

    /// The last focus state; false until the first focus notification.
    bool InForeground() const { return _inForeground; }

    /// The notification entry points; the engine's application hooks call them.
    void HandleFocus(bool hasFocus);
    void HandlePause(bool pauseStatus);
    void HandleQuit();

protected:
    void OnAppFocus(bool focused) override { HandleFocus(focused); }
    void OnAppPause(bool paused) override { HandlePause(paused); }
    void OnAppQuit() override { HandleQuit(); }

private:
    bool _inForeground = false;
};

}  // namespace Core::Managers
