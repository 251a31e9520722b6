#pragma once

namespace Core::Signals {

/// Start-up is complete and the saved game is loaded; fired once.
class GameLoadedSignal {};

}  // namespace Core::Signals
