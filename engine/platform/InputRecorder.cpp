#include "engine/platform/InputRecorder.h"

#include <cerrno>
#include <cstring>
#include <optional>

#if !defined(_WIN32)
#include <unistd.h>
#endif

#include "engine/core/Log.h"
#include "engine/platform/InputScript.h"

namespace engine::platform {

InputRecorder::~InputRecorder() {
    if (_file)
        std::fclose(_file);
}

bool InputRecorder::Open(const std::filesystem::path& path, std::string_view header,
                         std::string& error) {
    _path = path;
    _file = std::fopen(path.string().c_str(), "wb");
    if (!_file) {
        error = "cannot write " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    // Each frame's lines go out in one write of our own, with nothing held back in a buffer
    // that a crash would lose or a failed write would leave half sent.
    std::setvbuf(_file, nullptr, _IONBF, 0);
    AddComments(header);
    if (!Flush()) {
        error = _error;
        return false;
    }
    return true;
}

namespace {

// SDL names a device index in an added event; the script names the instance, as later
// events do. False for a device already known or gone again.
bool Plug(std::set<Sint32>& devices, Sint32& which) {
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(which);
    if (id < 0 || !devices.insert(id).second)
        return false;
    which = id;
    return true;
}

}  // namespace

void InputRecorder::Record(long long frame, const SDL_Event& event) {
    if (!_file)
        return;
    SDL_Event e = event;
    bool kept = true;
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            kept = Plug(_gamepads, e.cdevice.which);
            break;
        case SDL_JOYDEVICEADDED:
            // A gamepad comes through its own added event.
            kept = !SDL_IsGameController(e.jdevice.which) && Plug(_joysticks, e.jdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            kept = _gamepads.erase(e.cdevice.which) > 0;
            break;
        case SDL_JOYDEVICEREMOVED:
            kept = _joysticks.erase(e.jdevice.which) > 0;
            break;
        case SDL_CONTROLLERAXISMOTION:
            kept = _gamepads.count(e.caxis.which) > 0;
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            kept = _gamepads.count(e.cbutton.which) > 0;
            break;
        case SDL_JOYAXISMOTION:
            kept = _joysticks.count(e.jaxis.which) > 0;
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            kept = _joysticks.count(e.jbutton.which) > 0;
            break;
        case SDL_JOYHATMOTION:
            kept = _joysticks.count(e.jhat.which) > 0;
            break;
        default:
            break;
    }
    if (!kept)
        return;
    if (std::optional<std::string> line = ScriptLine(e))
        Add(frame, *line);
}

void InputRecorder::RecordFrameTime(long long frame, float seconds) {
    if (_file)
        Add(frame, FrameTimeLine(seconds));
}

void InputRecorder::Add(long long frame, const std::string& line) {
    _pending += std::to_string(frame);
    _pending += ' ';
    _pending += line;
    _pending += '\n';
}

void InputRecorder::AddComments(std::string_view text) {
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        _pending += "# ";
        _pending += text.substr(at, end - at);
        _pending += '\n';
        at = end + 1;
    }
}

bool InputRecorder::Flush() {
    if (!_file)
        return !failed();
    if (_pending.empty())
        return true;
    errno = 0;
    size_t put = std::fwrite(_pending.data(), 1, _pending.size(), _file);
    if (put != _pending.size() || std::fflush(_file) != 0)
        return Fail(errno ? std::strerror(errno) : "the write fell short");
    _written += static_cast<long long>(_pending.size());
    _pending.clear();
    return true;
}

bool InputRecorder::Fail(const std::string& reason) {
    _error = "cannot write " + _path.string() + ": " + reason;
    log::Error("Input recording stopped: {0}", _error);
#if !defined(_WIN32)
    // Takes back whatever part of the frame's lines got out, so the file ends on a whole line.
    std::clearerr(_file);
    if (ftruncate(fileno(_file), static_cast<off_t>(_written)) != 0)
        log::Error("Input recording: {0} may end in a broken line", _path.string());
#endif
    std::fclose(_file);
    _file = nullptr;
    _pending.clear();
    return false;
}

bool InputRecorder::Close(std::string_view trailer) {
    if (_file) {
        AddComments(trailer);
        Flush();
    }
    if (_file) {
        if (std::fclose(_file) != 0 && !failed())
            _error = "cannot write " + _path.string() + ": " + std::strerror(errno);
        _file = nullptr;
    }
    return !failed();
}

}  // namespace engine::platform
