#include "VornFramework/Gameplay/Session/MinimizeGame.h"

#include "engine/core/Runtime.h"
#include "engine/platform/TaskBridge.h"

namespace VornFramework::Gameplay::Session {

void MinimizeGame(engine::Runtime& runtime) {
    if (engine::platform::CanMoveTaskToBack()) {
        // The game stays as it is, paused under its menu, for when the user comes back.
        engine::platform::MoveTaskToBack();
        return;
    }
    runtime.Quit();
}

}  // namespace VornFramework::Gameplay::Session
