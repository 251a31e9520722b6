/*
 * Filters log lines against shared state and sends those that pass to a standard error logger,
 * built the first time a line gets that far. Write is the one path to output: WriteOnce reaches it
 * after checking which texts it has seen, and the newest live Capture is fed there. Nothing here
 * locks, so calls from several threads need ordering from outside.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <set>

namespace engine::log {
namespace {

struct LogState {
    bool enabled = true;
    LogLevel minLevel = LogLevel::Info;
    Capture* capture = nullptr;
    // The transparent comparison lets WriteOnce look up a string_view without building a string.
    std::set<std::string, std::less<>> writtenOnce;
    std::string name = "log";
    std::shared_ptr<spdlog::logger> logger;
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::logger& Logger() {
    auto& s = State();
    if (!s.logger) {
        s.logger = std::make_shared<spdlog::logger>(
            s.name, std::make_shared<spdlog::sinks::stderr_sink_st>());
        s.logger->set_pattern("[%l] %v");
        // The logger itself lets everything through, as Write has already applied minLevel.
        s.logger->set_level(spdlog::level::trace);
    }
    return *s.logger;
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (!s.enabled || level == LogLevel::Off)
        return;
    if (s.capture)
        s.capture->_lines.push_back({level, std::string(text)});
    // Levels compare by number: with Warning (1) as the least, Info (0) stops here; with Off (3),
    // even Error (2) does.
    if (level < s.minLevel)
        return;
    switch (level) {
        case LogLevel::Info:
            // The text goes in as an argument, so braces in it are not read as placeholders.
            Logger().info("{}", text);
            break;
        case LogLevel::Warning:
            Logger().warn("{}", text);
            break;
        case LogLevel::Error:
            Logger().error("{}", text);
            break;
        case LogLevel::Off:
            break;
    }
}

void WriteOnce(LogLevel level, std::string_view text) {
    auto& once = State().writtenOnce;
    if (once.find(text) != once.end())
        return;
    // Remembered before Write filters it, so a text dropped by the level still counts as seen.
    once.emplace(text);
    Write(level, text);
}

void ForgetWrittenOnce() {
    State().writtenOnce.clear();
}

void SetName(std::string_view name) {
    auto& s = State();
    s.name = name;
    // Made again with the new name the next time a line is written.
    s.logger.reset();
}

void SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool IsEnabled() {
    return State().enabled;
}
void SetMinLevel(LogLevel level) {
    State().minLevel = level;
}
LogLevel MinLevel() {
    return State().minLevel;
}

bool ParseLevel(std::string_view text, LogLevel& out) {
    if (text == "info")
        out = LogLevel::Info;
    else if (text == "warning")
        out = LogLevel::Warning;
    else if (text == "error")
        out = LogLevel::Error;
    else if (text == "off")
        out = LogLevel::Off;
    else
        return false;
    return true;
}

Capture::Capture() : _previous(State().capture) {
    State().capture = this;
}
// Captures nest like a stack, so they must end in the reverse order of their creation for
// _previous to be the right one to restore.
Capture::~Capture() {
    State().capture = _previous;
}

std::vector<std::string> Capture::Texts() const {
    std::vector<std::string> out;
    out.reserve(_lines.size());
    for (auto& l : _lines) out.push_back(l.text);
    return out;
}

bool Capture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

size_t Capture::Count(std::string_view text) const {
    return std::count_if(_lines.begin(), _lines.end(),
                         [&](const CapturedLine& l) { return l.text == text; });
}

}  // namespace engine::log
