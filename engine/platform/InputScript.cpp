#include "engine/platform/InputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace engine::platform {

namespace {

constexpr const char* kMouseButtons[] = {"left", "middle", "right", "x1", "x2"};

// The words of one line, split at spaces and tabs.
class Words {
public:
    explicit Words(std::string_view line) {
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
            size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
            if (i > start)
                _words.push_back(line.substr(start, i - start));
        }
    }
    size_t size() const { return _words.size(); }
    std::string_view operator[](size_t i) const { return i < _words.size() ? _words[i] : ""; }

private:
    std::vector<std::string_view> _words;
};

// Whole numbers and fractions, refusing anything after the number.
template <typename T>
bool Number(std::string_view word, T& value) {
    if (word.empty())
        return false;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && end == word.data() + word.size();
}

// "#N" names a code by its number.
bool CodeNumber(std::string_view word, int& value) {
    return word.size() > 1 && word[0] == '#' && Number(word.substr(1), value) && value >= 0;
}

std::string Fraction(float value) {
    // fmt's shortest form reads back as the same float, in any locale.
    return fmt::format("{}", value);
}

std::string CodeName(const char* name, int code) {
    return name && *name ? std::string(name) : "#" + std::to_string(code);
}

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

// Reads one line's event after its frame number; an empty reason on success.
class LineReader {
public:
    LineReader(const Words& words, bool& held) : _w(words), _held(held) {}

    std::string Read(SDL_Event& e, std::optional<float>& frameTime) {
        std::string_view verb = _w[1];
        _used = 2;
        std::string why;
        if (verb == "down" || verb == "move" || verb == "up")
            why = Mouse(verb, e);
        else if (verb == "wheel")
            why = Wheel(e);
        else if (verb == "finger")
            why = Finger(e);
        else if (verb == "key")
            why = Key(e);
        else if (verb == "gamepad")
            why = Gamepad(e);
        else if (verb == "joystick")
            why = Joystick(e);
        else if (verb == "window")
            why = Window(e);
        else if (verb == "focus")
            why = Focus(e);
        else if (verb == "pause")
            why = Pause(e);
        else if (verb == "quit")
            e.type = SDL_QUIT;
        else if (verb == "dt")
            why = FrameTime(frameTime);
        else
            return "unknown event '" + std::string(verb) + "'";
        if (!why.empty())
            return why;
        if (_used < _w.size())
            return "unexpected '" + std::string(_w[_used]) + "'";
        return "";
    }

private:
    // The next word, if there is one.
    std::string_view Next() { return _used < _w.size() ? _w[_used++] : std::string_view(); }
    bool More() const { return _used < _w.size(); }

    std::string Mouse(std::string_view verb, SDL_Event& e) {
        int x, y;
        if (!Number(Next(), x) || !Number(Next(), y))
            return std::string(verb) + " needs X and Y";
        Uint32 type = verb == "down" ? SDL_MOUSEBUTTONDOWN
                      : verb == "up" ? SDL_MOUSEBUTTONUP
                                     : SDL_MOUSEMOTION;
        int button = SDL_BUTTON_LEFT;
        if (type != SDL_MOUSEMOTION && More()) {
            std::string_view name = Next();
            auto it = std::find(std::begin(kMouseButtons), std::end(kMouseButtons), name);
            if (it == std::end(kMouseButtons))
                return "unknown mouse button '" + std::string(name) + "'";
            button = static_cast<int>(it - std::begin(kMouseButtons)) + 1;
        }
        if (button == SDL_BUTTON_LEFT && type != SDL_MOUSEMOTION)
            _held = type == SDL_MOUSEBUTTONDOWN;
        e = Pointer(type, x, y, _held);
        if (type == SDL_MOUSEMOTION) {
            if (More() && (!Number(Next(), e.motion.xrel) || !Number(Next(), e.motion.yrel)))
                return "move takes DX and DY after X and Y";
        } else {
            e.button.button = static_cast<Uint8>(button);
        }
        return "";
    }

    std::string Wheel(SDL_Event& e) {
        e.type = SDL_MOUSEWHEEL;
        if (!Number(Next(), e.wheel.x) || !Number(Next(), e.wheel.y))
            return "wheel needs X and Y";
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        if (More()) {
            if (Next() != "flipped")
                return "wheel takes only 'flipped' after X and Y";
            e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
        }
        e.wheel.preciseX = static_cast<float>(e.wheel.x);
        e.wheel.preciseY = static_cast<float>(e.wheel.y);
        return "";
    }

    std::string Finger(SDL_Event& e) {
        std::string_view phase = Next();
        e.type = phase == "down"   ? SDL_FINGERDOWN
                 : phase == "move" ? SDL_FINGERMOTION
                 : phase == "up"   ? SDL_FINGERUP
                                   : 0;
        SDL_TouchFingerEvent& f = e.tfinger;
        if (!e.type || !Number(Next(), f.x) || !Number(Next(), f.y))
            return "finger needs down, move or up, then X and Y";
        f.fingerId = 0;
        f.touchId = 1;
        f.pressure = e.type == SDL_FINGERUP ? 0.0f : 1.0f;
        if (More() && !Number(Next(), f.fingerId))
            return "finger takes a finger number after X and Y";
        if (More() && !Number(Next(), f.touchId))
            return "finger takes a device number after the finger";
        if (More() && (!Number(Next(), f.dx) || !Number(Next(), f.dy)))
            return "finger takes DX and DY after the device";
        if (More() && !Number(Next(), f.pressure))
            return "finger takes a pressure after DX and DY";
        return "";
    }

    std::string Key(SDL_Event& e) {
        // The name may hold spaces: it runs up to the state.
        size_t last = _w.size() - 1;
        bool repeat = last > 2 && _w[last] == "repeat";
        if (repeat)
            --last;
        std::string_view state = _w[last];
        if (last < 3 || (state != "down" && state != "up"))
            return "key needs NAME and down or up";
        std::string name(_w[2]);
        for (size_t i = 3; i < last; ++i) name += " " + std::string(_w[i]);
        int code = 0;
        SDL_Scancode sc = CodeNumber(name, code) && code < SDL_NUM_SCANCODES
                              ? static_cast<SDL_Scancode>(code)
                              : SDL_GetScancodeFromName(name.c_str());
        if (sc == SDL_SCANCODE_UNKNOWN)
            return "unknown key '" + name + "'";
        e.type = state == "down" ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = state == "down" ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.scancode = sc;
        e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
        _used = _w.size();
        return "";
    }

    // "added" or "removed" after a device's number.
    std::string Plugged(SDL_Event& e, bool gamepad, Sint32 which) {
        std::string_view what = Next();
        if (what != "added" && what != "removed")
            return gamepad ? "gamepad needs added, removed, button or axis"
                           : "joystick needs added, removed, button, axis or hat";
        bool added = what == "added";
        if (gamepad) {
            e.type = added ? SDL_CONTROLLERDEVICEADDED : SDL_CONTROLLERDEVICEREMOVED;
            e.cdevice.which = which;
        } else {
            e.type = added ? SDL_JOYDEVICEADDED : SDL_JOYDEVICEREMOVED;
            e.jdevice.which = which;
        }
        return "";
    }

    std::string Gamepad(SDL_Event& e) {
        Sint32 which;
        if (!Number(Next(), which) || which < 0)
            return "gamepad needs a device number";
        std::string_view what = _w[_used];
        if (what == "button") {
            ++_used;
            std::string name(Next());
            std::string_view state = Next();
            int code = 0;
            if (!CodeNumber(name, code))
                code = SDL_GameControllerGetButtonFromString(name.c_str());
            if (code < 0 || code > 255)
                return "unknown gamepad button '" + name + "'";
            if (state != "down" && state != "up")
                return "gamepad button needs down or up";
            e.type = state == "down" ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            e.cbutton.which = which;
            e.cbutton.button = static_cast<Uint8>(code);
            e.cbutton.state = state == "down" ? SDL_PRESSED : SDL_RELEASED;
            return "";
        }
        if (what == "axis") {
            ++_used;
            std::string name(Next());
            int code = 0;
            if (!CodeNumber(name, code))
                code = SDL_GameControllerGetAxisFromString(name.c_str());
            if (code < 0 || code > 255)
                return "unknown gamepad axis '" + name + "'";
            Sint16 value;
            if (!Number(Next(), value))
                return "gamepad axis needs a value from -32768 to 32767";
            e.type = SDL_CONTROLLERAXISMOTION;
            e.caxis.which = which;
            e.caxis.axis = static_cast<Uint8>(code);
            e.caxis.value = value;
            return "";
        }
        return Plugged(e, true, which);
    }

    std::string Joystick(SDL_Event& e) {
        Sint32 which;
        if (!Number(Next(), which) || which < 0)
            return "joystick needs a device number";
        std::string_view what = _w[_used];
        if (what == "button" || what == "axis" || what == "hat") {
            ++_used;
            Uint8 index;
            if (!Number(Next(), index))
                return "joystick " + std::string(what) + " needs its number";
            if (what == "button") {
                std::string_view state = Next();
                if (state != "down" && state != "up")
                    return "joystick button needs down or up";
                e.type = state == "down" ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
                e.jbutton.which = which;
                e.jbutton.button = index;
                e.jbutton.state = state == "down" ? SDL_PRESSED : SDL_RELEASED;
            } else if (what == "axis") {
                Sint16 value;
                if (!Number(Next(), value))
                    return "joystick axis needs a value from -32768 to 32767";
                e.type = SDL_JOYAXISMOTION;
                e.jaxis.which = which;
                e.jaxis.axis = index;
                e.jaxis.value = value;
            } else {
                Uint8 value;
                if (!Number(Next(), value) || value > 15)
                    return "joystick hat needs a value from 0 to 15";
                e.type = SDL_JOYHATMOTION;
                e.jhat.which = which;
                e.jhat.hat = index;
                e.jhat.value = value;
            }
            return "";
        }
        return Plugged(e, false, which);
    }

    std::string Window(SDL_Event& e) {
        if (Next() != "size" || !Number(Next(), e.window.data1) ||
            !Number(Next(), e.window.data2) || e.window.data1 <= 0 || e.window.data2 <= 0)
            return "window needs size W H";
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        return "";
    }

    std::string Focus(SDL_Event& e) {
        std::string_view state = Next();
        if (state != "lost" && state != "gained")
            return "focus needs lost or gained";
        e.type = SDL_WINDOWEVENT;
        e.window.event =
            state == "lost" ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
        return "";
    }

    std::string Pause(SDL_Event& e) {
        std::string_view state = Next();
        if (state != "on" && state != "off")
            return "pause needs on or off";
        e.type = state == "on" ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
        return "";
    }

    std::string FrameTime(std::optional<float>& frameTime) {
        float seconds;
        if (!Number(Next(), seconds) || !(seconds >= 0.0f && seconds <= 3600.0f))
            return "dt needs the frame's seconds";
        frameTime = seconds;
        return "";
    }

    const Words& _w;
    bool& _held;
    size_t _used = 2;
};

}  // namespace

bool ParseInputScript(std::string_view text, std::vector<ScriptedEvent>& out, std::string& error,
                      std::vector<ScriptedFrameTime>* frameTimes) {
    int number = 0;
    bool held = false;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        Words words(line);
        if (words.size() == 0 || words[0][0] == '#')
            continue;
        auto fail = [&](const std::string& why) {
            error = std::to_string(number) + ": " + why;
            return false;
        };
        long long frame = 0;
        if (!Number(words[0], frame) || frame < 0)
            return fail("a frame number comes first");
        SDL_Event e{};
        std::optional<float> frameTime;
        std::string why = LineReader(words, held).Read(e, frameTime);
        if (frameTime && !frameTimes)
            why = "unknown event 'dt'";
        if (!why.empty())
            return fail(why);
        if (frameTime)
            frameTimes->push_back({frame, *frameTime});
        else
            out.push_back({frame, e});
    }
    auto byFrame = [](auto& a, auto& b) { return a.frame < b.frame; };
    // A recording is in order already; a hand-written script may not be.
    if (!std::is_sorted(out.begin(), out.end(), byFrame))
        std::stable_sort(out.begin(), out.end(), byFrame);
    if (frameTimes && !std::is_sorted(frameTimes->begin(), frameTimes->end(), byFrame))
        std::stable_sort(frameTimes->begin(), frameTimes->end(), byFrame);
    return true;
}

std::optional<std::string> ScriptLine(const SDL_Event& e) {
    auto button = [](int b) -> std::string { return b >= 1 && b <= 5 ? kMouseButtons[b - 1] : ""; };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Presses SDL makes up from touches go to nobody; the touches are recorded.
            if (e.button.which == SDL_TOUCH_MOUSEID || button(e.button.button).empty())
                return std::nullopt;
            std::string line = fmt::format(
                "{} {} {}", e.type == SDL_MOUSEBUTTONDOWN ? "down" : "up", e.button.x, e.button.y);
            if (e.button.button != SDL_BUTTON_LEFT)
                line += " " + button(e.button.button);
            return line;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                return std::nullopt;
            if (e.motion.xrel == 0 && e.motion.yrel == 0)
                return fmt::format("move {} {}", e.motion.x, e.motion.y);
            return fmt::format("move {} {} {} {}", e.motion.x, e.motion.y, e.motion.xrel,
                               e.motion.yrel);
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID)
                return std::nullopt;
            return fmt::format("wheel {} {}{}", e.wheel.x, e.wheel.y,
                               e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? " flipped" : "");
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = e.tfinger;
            const char* phase = e.type == SDL_FINGERDOWN     ? "down"
                                : e.type == SDL_FINGERMOTION ? "move"
                                                             : "up";
            return fmt::format("finger {} {} {} {} {} {} {} {}", phase, Fraction(f.x),
                               Fraction(f.y), static_cast<long long>(f.fingerId),
                               static_cast<long long>(f.touchId), Fraction(f.dx), Fraction(f.dy),
                               Fraction(f.pressure));
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Scancode sc = e.key.keysym.scancode;
            std::string name = CodeName(SDL_GetScancodeName(sc), sc);
            // A name is only good if it leads back to its key.
            if (name[0] != '#' && SDL_GetScancodeFromName(name.c_str()) != sc)
                name = "#" + std::to_string(sc);
            return fmt::format("key {} {}{}", name, e.type == SDL_KEYDOWN ? "down" : "up",
                               e.key.repeat ? " repeat" : "");
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            return fmt::format("gamepad {} {}", e.cdevice.which,
                               e.type == SDL_CONTROLLERDEVICEADDED ? "added" : "removed");
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            int b = e.cbutton.button;
            return fmt::format("gamepad {} button {} {}", e.cbutton.which,
                               CodeName(SDL_GameControllerGetStringForButton(
                                            static_cast<SDL_GameControllerButton>(b)),
                                        b),
                               e.type == SDL_CONTROLLERBUTTONDOWN ? "down" : "up");
        }
        case SDL_CONTROLLERAXISMOTION: {
            int a = e.caxis.axis;
            return fmt::format(
                "gamepad {} axis {} {}", e.caxis.which,
                CodeName(SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(a)),
                         a),
                e.caxis.value);
        }
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
            return fmt::format("joystick {} {}", e.jdevice.which,
                               e.type == SDL_JOYDEVICEADDED ? "added" : "removed");
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            return fmt::format("joystick {} button {} {}", e.jbutton.which, e.jbutton.button,
                               e.type == SDL_JOYBUTTONDOWN ? "down" : "up");
        case SDL_JOYAXISMOTION:
            return fmt::format("joystick {} axis {} {}", e.jaxis.which, e.jaxis.axis,
                               e.jaxis.value);
        case SDL_JOYHATMOTION:
            return fmt::format("joystick {} hat {} {}", e.jhat.which, e.jhat.hat, e.jhat.value);
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return fmt::format("window size {} {}", e.window.data1, e.window.data2);
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return std::string("focus lost");
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return std::string("focus gained");
                default:
                    return std::nullopt;
            }
        case SDL_APP_WILLENTERBACKGROUND:
            return std::string("pause on");
        case SDL_APP_DIDENTERFOREGROUND:
            return std::string("pause off");
        case SDL_QUIT:
            return std::string("quit");
        default:
            return std::nullopt;
    }
}

std::string FrameTimeLine(float seconds) {
    return "dt " + Fraction(seconds);
}

InputScriptPlayer::InputScriptPlayer(std::vector<ScriptedEvent> events,
                                     std::vector<ScriptedFrameTime> frameTimes)
    : _events(std::move(events)), _frameTimes(std::move(frameTimes)) {}

std::vector<SDL_Event> InputScriptPlayer::Due(long long frame) {
    std::vector<SDL_Event> due;
    while (_next < _events.size() && _events[_next].frame <= frame)
        due.push_back(_events[_next++].event);
    return due;
}

std::optional<float> InputScriptPlayer::FrameTime(long long frame) {
    while (_nextTime < _frameTimes.size() && _frameTimes[_nextTime].frame < frame) ++_nextTime;
    if (_nextTime < _frameTimes.size() && _frameTimes[_nextTime].frame == frame)
        return _frameTimes[_nextTime].seconds;
    return std::nullopt;
}

}  // namespace engine::platform
