/*
 * Logs each platform notification, then raises the events that belong to it; a focus change also
 * updates the stored state.
 */
#include "Core/Managers/ApplicationEventsManager.h"

#include "engine/core/Log.h"

namespace Core::Managers {

void ApplicationEventsManager::HandleFocus(bool hasFocus) {
    // Stored before the events are raised, so a subscriber that calls InForeground already reads
    // the new value.
    _inForeground = hasFocus;
    if (hasFocus) {
        engine::log::Info("Application came to foreground");
        OnForegroundingEvent.Invoke();
    } else {
        engine::log::Info("Application sent to background");
        OnBackgroundingEvent.Invoke();
    }
    OnApplicationFocusEvent.Invoke(hasFocus);
}

void ApplicationEventsManager::HandlePause(bool pauseStatus) {
    engine::log::Info(pauseStatus ? "Application paused" : "Application unpaused");
    OnApplicationPauseEvent.Invoke(pauseStatus);
}

void ApplicationEventsManager::HandleQuit() {
    engine::log::Info("Application quit");
    OnApplicationQuitEvent.Invoke();
}

}  // namespace Core::Managers
