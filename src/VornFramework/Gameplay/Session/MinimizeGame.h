#pragma once
// Leaving the game from its pause menu. A phone keeps the game and sends its whole task to
// the background, as the home button does; where there is no background (a desktop) the
// game quits, and its quit saves what there is to save.
namespace engine {
class Runtime;
}

namespace VornFramework::Gameplay::Session {

/// Sends the application to the background where the platform can, else asks `runtime` to
/// quit. A failure of the platform's call is thrown on to the caller; nothing else changes.
void MinimizeGame(engine::Runtime& runtime);

}  // namespace VornFramework::Gameplay::Session
