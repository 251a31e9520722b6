#pragma once
// Scripted input for repeatable runs: one event a line, turned into the same SDL events a
// real device would produce, delivered at the start of the frame they name. A recording of
// a run (`InputRecorder`) is written in the same form, so what a player did can be played
// back frame for frame.
//
//   FRAME down X Y [BUTTON] | FRAME up X Y [BUTTON]     the mouse, window pixels; BUTTON is
//                                                       left (the default), middle, right,
//                                                       x1 or x2
//   FRAME move X Y [DX DY]                              the mouse moved (by DX DY pixels)
//   FRAME wheel X Y [flipped]                           the mouse wheel turned
//   FRAME finger down|move|up X Y [FINGER [DEVICE [DX DY [PRESSURE]]]]
//                                       a touch; X Y DX DY are fractions of the window
//   FRAME key NAME down|up [repeat]     SDL key names ("W", "Escape", "Left Shift", "AC Back")
//                                       or #N for a scan code by number
//   FRAME gamepad ID added|removed      a gamepad by SDL instance number
//   FRAME gamepad ID button NAME down|up    SDL's names ("a", "dpup", "start") or #N
//   FRAME gamepad ID axis NAME VALUE        "leftx" ... "righttrigger" or #N; -32768..32767
//   FRAME joystick ID added|removed
//   FRAME joystick ID button N down|up | FRAME joystick ID axis N VALUE
//   FRAME joystick ID hat N VALUE       VALUE is SDL's hat bits (1 up, 2 right, 4 down, 8 left)
//   FRAME window size W H               the window's new size in pixels
//   FRAME focus lost | FRAME focus gained
//   FRAME pause on | FRAME pause off                  the mobile background/foreground notices
//   FRAME quit
//   FRAME dt SECONDS                    how long frame FRAME lasted (recordings of real-time
//                                       runs say this for every frame)
// Blank lines and lines starting with '#' are skipped. Numbers take no sign they do not need
// and no thousands separators; fractions are read exactly as written.
#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

struct ScriptedEvent {
    long long frame;
    SDL_Event event;
};

/// How long one frame of a recorded run lasted.
struct ScriptedFrameTime {
    long long frame;
    float seconds;
};

/// Parses a script; on the first bad line returns false with "LINE: reason" in `error`.
/// Takes time in proportion to the text, however long. Frame times, where the script has
/// any, go to `frameTimes` in frame order (without it they are refused as unknown lines).
bool ParseInputScript(std::string_view text, std::vector<ScriptedEvent>& out, std::string& error,
                      std::vector<ScriptedFrameTime>* frameTimes = nullptr);

/// The script line (without its frame) that stands for `event`, or nullopt for an event a
/// script does not carry. Parsing `FRAME <line>` gives back an event that every reader of
/// input sees as the same. A gamepad's or joystick's added event names the device by its
/// instance number here, as the script does (SDL's own names a device index).
std::optional<std::string> ScriptLine(const SDL_Event& event);

/// The frame time line (without its frame); parsing it gives back exactly `seconds`.
std::string FrameTimeLine(float seconds);

/// Hands out the events due at a frame, in script order.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(std::vector<ScriptedEvent> events,
                               std::vector<ScriptedFrameTime> frameTimes = {});
    /// Every event whose frame is at most `frame` and not yet handed out.
    std::vector<SDL_Event> Due(long long frame);
    /// How long the script says `frame` lasted, if it says. Asked with rising frames.
    std::optional<float> FrameTime(long long frame);
    bool finished() const { return _next >= _events.size(); }

private:
    std::vector<ScriptedEvent> _events;
    size_t _next = 0;
    std::vector<ScriptedFrameTime> _frameTimes;
    size_t _nextTime = 0;
};

}  // namespace engine::platform
