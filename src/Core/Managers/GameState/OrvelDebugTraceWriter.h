#pragma once
// Routes the JSON reader's and writer's diagnostics into the game's log.
#include <exception>
#include <string_view>

namespace Core::Managers::GameState {

class OrvelDebugTraceWriter {
public:
    /// How serious a diagnostic is, from the most to the least.
    enum class TraceLevel { Off, Error, Warning, Info, Verbose };

    /// The least serious level passed on: errors and warnings only.
    TraceLevel LevelFilter() const { return TraceLevel::Warning; }

    /// Logs one diagnostic: an error as "{message} - {exception text}" at error level (the
    /// exception part empty without an exception), a warning at warning level, anything else
    /// at info level.
    void Trace(TraceLevel level, std::string_view message, const std::exception* exception) const;
};

}  // namespace Core::Managers::GameState
