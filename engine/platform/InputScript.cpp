#include "engine/platform/InputScript.h"

#include <algorithm>
#include <sstream>

namespace engine::platform {

namespace {

SDL_Event Pointer(Uint32 type, int x, int y, bool held) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = held ? SDL_BUTTON_LMASK : 0;
        e.motion.which = 0;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.which = 0;
    }
    return e;
}

}  // namespace

bool ParseInputScript(const std::string& text, std::vector<ScriptedEvent>& out,
                      std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool held = false;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#')
            continue;
        auto fail = [&](const std::string& why) {
            error = std::to_string(number) + ": " + why;
            return false;
        };
        long long frame = 0;
        try {
            size_t used = 0;
            frame = std::stoll(first, &used);
            if (used != first.size() || frame < 0)
                return fail("a frame number comes first");
        } catch (...) {
            return fail("a frame number comes first");
        }
        std::string verb;
        words >> verb;
        SDL_Event e{};
        if (verb == "down" || verb == "move" || verb == "up") {
            int x, y;
            if (!(words >> x >> y))
                return fail(verb + " needs X and Y");
            Uint32 type = verb == "down" ? SDL_MOUSEBUTTONDOWN
                          : verb == "up" ? SDL_MOUSEBUTTONUP
                                         : SDL_MOUSEMOTION;
            if (verb == "down")
                held = true;
            e = Pointer(type, x, y, held);
            if (verb == "up")
                held = false;
        } else if (verb == "key") {
            std::string name, state;
            if (!(words >> name >> state) || (state != "down" && state != "up"))
                return fail("key needs NAME and down or up");
            SDL_Scancode sc = SDL_GetScancodeFromName(name.c_str());
            if (sc == SDL_SCANCODE_UNKNOWN)
                return fail("unknown key '" + name + "'");
            e.type = state == "down" ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.state = state == "down" ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.scancode = sc;
            e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
        } else if (verb == "focus") {
            std::string state;
            words >> state;
            if (state != "lost" && state != "gained")
                return fail("focus needs lost or gained");
            e.type = SDL_WINDOWEVENT;
            e.window.event =
                state == "lost" ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
        } else if (verb == "pause") {
            std::string state;
            words >> state;
            if (state != "on" && state != "off")
                return fail("pause needs on or off");
            e.type = state == "on" ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
        } else if (verb == "quit") {
            e.type = SDL_QUIT;
        } else {
            return fail("unknown event '" + verb + "'");
        }
        std::string extra;
        if (words >> extra)
            return fail("unexpected '" + extra + "'");
        out.push_back({frame, e});
    }
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    return true;
}

InputScriptPlayer::InputScriptPlayer(std::vector<ScriptedEvent> events)
    : _events(std::move(events)) {}

std::vector<SDL_Event> InputScriptPlayer::Due(long long frame) {
    std::vector<SDL_Event> due;
    while (_next < _events.size() && _events[_next].frame <= frame)
        due.push_back(_events[_next++].event);
    return due;
}

}  // namespace engine::platform
