#pragma once
// Sending the application to the background, as the home button does on a phone.

namespace engine::platform {

/// True where the platform can move the application's task to the back (Android).
bool CanMoveTaskToBack();

/// Asks the platform to move the whole task to the background and returns the platform's
/// answer. On Android this calls the current activity's moveTaskToBack(true) through SDL's
/// JNI access; every reference the call took is released before it returns or throws, and a
/// Java exception raised by the call is cleared and thrown as std::runtime_error. Elsewhere
/// it does nothing and returns false: the caller chooses what the desktop does instead.
bool MoveTaskToBack();

}  // namespace engine::platform
