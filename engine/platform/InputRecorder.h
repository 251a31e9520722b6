#pragma once
// Records the input a run receives as an input script (the form `ParseInputScript` reads), so
// the run can be played again frame for frame.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace engine::platform {

/// Writes a script line for every event handed in that a script carries, under the frame it
/// was handed in for. Lines are written a frame at a time, with `Flush` before the frame
/// runs, so a run that dies leaves a file of whole lines holding everything up to the frame
/// it died in. A write that fails (disk full, the file removed from under a full folder)
/// takes the file back to its last whole line, logs one error line and stops the recording;
/// the run goes on.
///
/// Gamepads and joysticks are recorded the way the input system sees them: by instance
/// number, a gamepad's raw joystick events left out, and events of a device SDL never
/// reported added (or reported removed) passed over.
class InputRecorder {
public:
    InputRecorder() = default;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;
    ~InputRecorder();

    /// Creates (or empties) the file and writes `header`, each of its lines as a comment.
    /// False with a one-line reason when the file cannot be written.
    bool Open(const std::filesystem::path& path, std::string_view header, std::string& error);
    /// Notes `event`, handed to the game before frame `frame` runs.
    void Record(long long frame, const SDL_Event& event);
    /// Notes how long frame `frame` lasts.
    void RecordFrameTime(long long frame, float seconds);
    /// Writes what was noted since the last call; false once the recording has failed.
    bool Flush();
    /// Writes `trailer` as comments after the rest and closes the file; false if the
    /// recording failed at any point.
    bool Close(std::string_view trailer);

    bool failed() const { return !_error.empty(); }
    /// Why the recording failed ("cannot write FILE: reason"), or empty.
    const std::string& error() const { return _error; }

private:
    void Add(long long frame, const std::string& line);
    void AddComments(std::string_view text);
    bool Fail(const std::string& reason);

    std::FILE* _file = nullptr;
    std::filesystem::path _path;
    std::string _pending;
    long long _written = 0;  // bytes of whole lines in the file
    std::string _error;
    std::set<Sint32> _gamepads, _joysticks;  // instance numbers of the devices plugged in
};

}  // namespace engine::platform
