#pragma once
// The game's log: three levels, texts written exactly as given, an off switch and a
// capture sink for tests. Lines go to standard error.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Off = 3 };

namespace log {

/// Writes one line at the given level, unless the log is off or the level is below the
/// least level.
void Write(LogLevel level, std::string_view text);

inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

/// Formatted variants with fmt's `{0}` placeholders.
template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

/// Writes a line the first time this exact text comes through here and drops it every
/// later time: for a fault that would otherwise repeat every frame. The text is the key,
/// so a line that names its object is written once for each object.
void WriteOnce(LogLevel level, std::string_view text);

inline void WarningOnce(std::string_view text) {
    WriteOnce(LogLevel::Warning, text);
}
inline void ErrorOnce(std::string_view text) {
    WriteOnce(LogLevel::Error, text);
}
template <class... Args>
void WarningOnce(fmt::format_string<Args...> f, Args&&... args) {
    WriteOnce(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void ErrorOnce(fmt::format_string<Args...> f, Args&&... args) {
    WriteOnce(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

/// Forgets which lines were written once, so they are written again. For tests, which
/// each start with a clean memory.
void ForgetWrittenOnce();

/// The log's name, given by the application at start-up (until then it is just "log").
void SetName(std::string_view name);

/// The master switch; a release build turns it off at start-up and nothing is written.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Lines below this level are dropped (the command line's --log-level).
void SetMinLevel(LogLevel level);
LogLevel MinLevel();

/// Parses "info", "warning", "error" or "off"; false for anything else.
bool ParseLevel(std::string_view text, LogLevel& out);

struct CapturedLine {
    LogLevel level;
    std::string text;
};

/// While alive, every line written is also recorded here (even when the least level would
/// hide it from standard error, as long as the log is enabled). For tests.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<CapturedLine>& Lines() const { return _lines; }
    std::vector<std::string> Texts() const;
    bool Contains(std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear() { _lines.clear(); }

private:
    friend void Write(LogLevel, std::string_view);
    std::vector<CapturedLine> _lines;
    Capture* _previous = nullptr;
};

}  // namespace log
}  // namespace engine
