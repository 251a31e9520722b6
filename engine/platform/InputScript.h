#pragma once
// Scripted input for repeatable runs: one event a line, turned into the same SDL events a
// real device would produce, delivered at the start of the frame they name.
//
//   FRAME down X Y | FRAME move X Y | FRAME up X Y    primary pointer, window pixels
//   FRAME key NAME down | FRAME key NAME up           SDL key names ("W", "Escape", "Space")
//   FRAME focus lost | FRAME focus gained
//   FRAME pause on | FRAME pause off                  the mobile background/foreground notices
//   FRAME quit
// Blank lines and lines starting with '#' are skipped.
#include <SDL.h>

#include <string>
#include <vector>

namespace engine::platform {

struct ScriptedEvent {
    long long frame;
    SDL_Event event;
};

/// Parses a script; on the first bad line returns false with "LINE: reason" in `error`.
bool ParseInputScript(const std::string& text, std::vector<ScriptedEvent>& out, std::string& error);

/// Hands out the events due at a frame, in script order.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(std::vector<ScriptedEvent> events);
    /// Every event whose frame is at most `frame` and not yet handed out.
    std::vector<SDL_Event> Due(long long frame);
    bool finished() const { return _next >= _events.size(); }

private:
    std::vector<ScriptedEvent> _events;
    size_t _next = 0;
};

}  // namespace engine::platform
