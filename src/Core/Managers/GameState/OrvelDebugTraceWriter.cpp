#include "Core/Managers/GameState/OrvelDebugTraceWriter.h"

#include "engine/core/Log.h"

namespace Core::Managers::GameState {

void OrvelDebugTraceWriter::Trace(TraceLevel level, std::string_view message,
                                  const std::exception* exception) const {
    switch (level) {
        case TraceLevel::Error:
            engine::log::Error("{0} - {1}", message, exception ? exception->what() : "");
            break;
        case TraceLevel::Warning:
            engine::log::Warning(message);
            break;
        default:
            engine::log::Info(message);
            break;
    }
}

}  // namespace Core::Managers::GameState
