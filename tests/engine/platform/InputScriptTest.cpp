// Script lines written for events and read back, and the recorder that writes them a frame at
// a time.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/InputRecorder.h"
#include "engine/platform/InputScript.h"
#include "support/RowName.h"

namespace {

namespace fs = std::filesystem;
using engine::platform::InputRecorder;
using engine::platform::ParseInputScript;
using engine::platform::ScriptedEvent;
using engine::platform::ScriptedFrameTime;
using engine::platform::ScriptLine;

// Every field a reader of input looks at, per kind of event.
bool SameInput(const SDL_Event& a, const SDL_Event& b) {
    if (a.type != b.type)
        return false;
    switch (a.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return a.button.x == b.button.x && a.button.y == b.button.y &&
                   a.button.button == b.button.button && a.button.which == b.button.which;
        case SDL_MOUSEMOTION:
            return a.motion.x == b.motion.x && a.motion.y == b.motion.y &&
                   a.motion.xrel == b.motion.xrel && a.motion.yrel == b.motion.yrel &&
                   a.motion.which == b.motion.which;
        case SDL_MOUSEWHEEL:
            return a.wheel.x == b.wheel.x && a.wheel.y == b.wheel.y &&
                   a.wheel.direction == b.wheel.direction && a.wheel.which == b.wheel.which;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return a.tfinger.x == b.tfinger.x && a.tfinger.y == b.tfinger.y &&
                   a.tfinger.dx == b.tfinger.dx && a.tfinger.dy == b.tfinger.dy &&
                   a.tfinger.fingerId == b.tfinger.fingerId &&
                   a.tfinger.touchId == b.tfinger.touchId &&
                   a.tfinger.pressure == b.tfinger.pressure;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return a.key.keysym.scancode == b.key.keysym.scancode && a.key.repeat == b.key.repeat;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            return a.cdevice.which == b.cdevice.which;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return a.cbutton.which == b.cbutton.which && a.cbutton.button == b.cbutton.button;
        case SDL_CONTROLLERAXISMOTION:
            return a.caxis.which == b.caxis.which && a.caxis.axis == b.caxis.axis &&
                   a.caxis.value == b.caxis.value;
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
            return a.jdevice.which == b.jdevice.which;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            return a.jbutton.which == b.jbutton.which && a.jbutton.button == b.jbutton.button;
        case SDL_JOYAXISMOTION:
            return a.jaxis.which == b.jaxis.which && a.jaxis.axis == b.jaxis.axis &&
                   a.jaxis.value == b.jaxis.value;
        case SDL_JOYHATMOTION:
            return a.jhat.which == b.jhat.which && a.jhat.hat == b.jhat.hat &&
                   a.jhat.value == b.jhat.value;
        case SDL_WINDOWEVENT:
            return a.window.event == b.window.event && a.window.data1 == b.window.data1 &&
                   a.window.data2 == b.window.data2;
        default:
            return true;
    }
}

struct EventRow {
    const char* name;
    SDL_Event event;
};

SDL_Event Make(Uint32 type, void (*fill)(SDL_Event&) = nullptr) {
    SDL_Event e{};
    e.type = type;
    if (fill)
        fill(e);
    return e;
}

class ScriptLines : public ::testing::TestWithParam<EventRow> {};

TEST_P(ScriptLines, ReadBackAsTheSameInput) {
    const SDL_Event& event = GetParam().event;
    std::optional<std::string> line = ScriptLine(event);
    ASSERT_TRUE(line);
    std::vector<ScriptedEvent> events;
    std::string error;
    ASSERT_TRUE(ParseInputScript("12 " + *line, events, error)) << *line << ": " << error;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].frame, 12);
    EXPECT_TRUE(SameInput(events[0].event, event)) << *line;
    EXPECT_EQ(ScriptLine(events[0].event), line);
}

INSTANTIATE_TEST_SUITE_P(
    Events, ScriptLines,
    ::testing::Values(
        EventRow{"LeftPress", Make(SDL_MOUSEBUTTONDOWN,
                                   [](SDL_Event& e) {
                                       e.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0,  SDL_BUTTON_LEFT,
                                                   SDL_PRESSED,         1, 0, 40, 700};
                                   })},
        EventRow{"RightRelease", Make(SDL_MOUSEBUTTONUP,
                                      [](SDL_Event& e) {
                                          e.button.button = SDL_BUTTON_RIGHT;
                                          e.button.x = 3;
                                          e.button.y = 9;
                                      })},
        EventRow{"MoveWithDelta", Make(SDL_MOUSEMOTION,
                                       [](SDL_Event& e) {
                                           e.motion.x = 100;
                                           e.motion.y = 5;
                                           e.motion.xrel = -7;
                                           e.motion.yrel = 3;
                                       })},
        EventRow{"WheelFlipped", Make(SDL_MOUSEWHEEL,
                                      [](SDL_Event& e) {
                                          e.wheel.y = -2;
                                          e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
                                      })},
        // Fractions with no short decimal form come back to the bit.
        EventRow{"FingerMoveFractions", Make(SDL_FINGERMOTION,
                                             [](SDL_Event& e) {
                                                 e.tfinger.x = 1.0f / 3.0f;
                                                 e.tfinger.y = 0.1f;
                                                 e.tfinger.dx = 1e-7f;
                                                 e.tfinger.dy = -0.0123456789f;
                                                 e.tfinger.fingerId = 3;
                                                 e.tfinger.touchId = 987654321012LL;
                                                 e.tfinger.pressure = 0.75f;
                                             })},
        EventRow{"FingerUp", Make(SDL_FINGERUP,
                                  [](SDL_Event& e) {
                                      e.tfinger.x = 0.999999f;
                                      e.tfinger.touchId = 1;
                                  })},
        EventRow{"KeyWithSpacesRepeated", Make(SDL_KEYDOWN,
                                               [](SDL_Event& e) {
                                                   e.key.keysym.scancode = SDL_SCANCODE_LSHIFT;
                                                   e.key.repeat = 1;
                                               })},
        EventRow{
            "BackKey",
            Make(SDL_KEYUP, [](SDL_Event& e) { e.key.keysym.scancode = SDL_SCANCODE_AC_BACK; })},
        EventRow{"KeyWithoutName", Make(SDL_KEYDOWN,
                                        [](SDL_Event& e) {
                                            e.key.keysym.scancode = static_cast<SDL_Scancode>(300);
                                        })},
        EventRow{"GamepadAdded",
                 Make(SDL_CONTROLLERDEVICEADDED, [](SDL_Event& e) { e.cdevice.which = 4; })},
        EventRow{"GamepadButton", Make(SDL_CONTROLLERBUTTONDOWN,
                                       [](SDL_Event& e) {
                                           e.cbutton.which = 4;
                                           e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_UP;
                                       })},
        EventRow{"GamepadAxis", Make(SDL_CONTROLLERAXISMOTION,
                                     [](SDL_Event& e) {
                                         e.caxis.which = 4;
                                         e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
                                         e.caxis.value = -32768;
                                     })},
        EventRow{"JoystickRemoved",
                 Make(SDL_JOYDEVICEREMOVED, [](SDL_Event& e) { e.jdevice.which = 2; })},
        EventRow{"JoystickHat", Make(SDL_JOYHATMOTION,
                                     [](SDL_Event& e) {
                                         e.jhat.which = 2;
                                         e.jhat.hat = 1;
                                         e.jhat.value = SDL_HAT_LEFTUP;
                                     })},
        EventRow{"JoystickAxis", Make(SDL_JOYAXISMOTION,
                                      [](SDL_Event& e) {
                                          e.jaxis.which = 2;
                                          e.jaxis.axis = 5;
                                          e.jaxis.value = 32767;
                                      })},
        EventRow{"WindowSize", Make(SDL_WINDOWEVENT,
                                    [](SDL_Event& e) {
                                        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
                                        e.window.data1 = 1080;
                                        e.window.data2 = 1920;
                                    })},
        EventRow{"FocusGained",
                 Make(SDL_WINDOWEVENT,
                      [](SDL_Event& e) { e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED; })},
        EventRow{"Background", Make(SDL_APP_WILLENTERBACKGROUND)},
        EventRow{"Quit", Make(SDL_QUIT)}),
    test::RowName{});

TEST(ScriptLines, EventsNobodyReadsAreLeftOut) {
    SDL_Event fromTouch = Make(SDL_MOUSEBUTTONDOWN);
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    SDL_Event exposed = Make(SDL_WINDOWEVENT);
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    for (const SDL_Event& e : {fromTouch, exposed, Make(SDL_TEXTINPUT), Make(SDL_AUDIODEVICEADDED)})
        EXPECT_FALSE(ScriptLine(e)) << *ScriptLine(e);
}

TEST(InputScript, FrameTimesComeApartFromTheEvents) {
    std::vector<ScriptedEvent> events;
    std::vector<ScriptedFrameTime> times;
    std::string error;
    const std::string text = "1 dt 0.016\n1 finger down 0.5 0.5\n2 dt 0.033\n4 " +
                             engine::platform::FrameTimeLine(1.0f / 61.0f) + "\n";
    ASSERT_TRUE(ParseInputScript(text, events, error, &times)) << error;
    ASSERT_EQ(events.size(), 1u);
    engine::platform::InputScriptPlayer player(events, times);
    EXPECT_EQ(player.FrameTime(1), 0.016f);
    EXPECT_EQ(player.FrameTime(2), 0.033f);
    EXPECT_EQ(player.FrameTime(3), std::nullopt);
    EXPECT_EQ(player.FrameTime(4), 1.0f / 61.0f);
    // A reader that takes no frame times refuses them.
    EXPECT_FALSE(ParseInputScript(text, events, error));
    EXPECT_EQ(error, "1: unknown event 'dt'");
}

TEST(InputScript, BadLinesOfEveryKindNameTheirFault) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"1 down 1 2 thumb", "1: unknown mouse button 'thumb'"},
        {"1 move 1 2 3", "1: move takes DX and DY after X and Y"},
        {"1 finger tap 0.5 0.5", "1: finger needs down, move or up, then X and Y"},
        {"1 finger down 0.5 half", "1: finger needs down, move or up, then X and Y"},
        {"1 finger down 0.5 0.5 1 1 0.1", "1: finger takes DX and DY after the device"},
        {"1 key Left Shift", "1: key needs NAME and down or up"},
        {"1 key #99999 down", "1: unknown key '#99999'"},
        {"1 gamepad -1 added", "1: gamepad needs a device number"},
        {"1 gamepad 0 button jump down", "1: unknown gamepad button 'jump'"},
        {"1 gamepad 0 axis leftx 40000", "1: gamepad axis needs a value from -32768 to 32767"},
        {"1 joystick 0 hat 0 16", "1: joystick hat needs a value from 0 to 15"},
        {"1 window size 0 10", "1: window needs size W H"},
        {"1 finger up 0.5 0.5 1 1 0 0 0 extra", "1: unexpected 'extra'"},
        {"1.5 quit", "1: a frame number comes first"},
    };
    for (auto& [text, expect] : rows) {
        std::vector<ScriptedEvent> events;
        std::vector<ScriptedFrameTime> times;
        std::string error;
        EXPECT_FALSE(ParseInputScript(text, events, error, &times)) << text;
        EXPECT_EQ(error, expect) << text;
    }
}

class Recorder : public ::testing::Test {
protected:
    fs::path file =
        fs::temp_directory_path() / ("siege-recorder-" + std::to_string(::getpid()) + ".txt");
    void TearDown() override { fs::remove(file); }

    std::string Text() const {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

SDL_Event Finger(Uint32 type, float x) {
    SDL_Event e = Make(type);
    e.tfinger.x = x;
    e.tfinger.y = 0.25f;
    e.tfinger.touchId = 1;
    return e;
}

TEST_F(Recorder, WritesWholeFramesAsAScriptThatReadsBack) {
    InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(file, "made by a test\nsecond line", error)) << error;
    recorder.Record(1, Finger(SDL_FINGERDOWN, 0.5f));
    recorder.RecordFrameTime(1, 0.02f);
    EXPECT_EQ(Text(), "# made by a test\n# second line\n") << "nothing before the flush";
    ASSERT_TRUE(recorder.Flush());
    recorder.Record(2, Finger(SDL_FINGERMOTION, 0.6f));
    // A gamepad the recorder never heard added gets no line: the game never sees it either.
    SDL_Event stray = Make(SDL_CONTROLLERAXISMOTION);
    stray.caxis.which = 9;
    recorder.Record(2, stray);
    recorder.Record(3, Finger(SDL_FINGERUP, 0.6f));
    ASSERT_TRUE(recorder.Flush());
    ASSERT_TRUE(recorder.Close("done"));

    std::vector<ScriptedEvent> events;
    std::vector<ScriptedFrameTime> times;
    std::string text = Text();
    ASSERT_TRUE(ParseInputScript(text, events, error, &times)) << error << "\n" << text;
    ASSERT_EQ(events.size(), 3u) << text;
    EXPECT_EQ(events[0].frame, 1);
    EXPECT_EQ(events[1].frame, 2);
    EXPECT_EQ(events[2].frame, 3);
    EXPECT_TRUE(SameInput(events[1].event, Finger(SDL_FINGERMOTION, 0.6f)));
    ASSERT_EQ(times.size(), 1u);
    EXPECT_EQ(times[0].seconds, 0.02f);
    EXPECT_EQ(text.substr(text.size() - 7), "# done\n");
}

TEST_F(Recorder, AFailedWriteLeavesWholeLinesAndSaysWhy) {
    InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(file, "header", error)) << error;
    recorder.Record(1, Finger(SDL_FINGERDOWN, 0.5f));
    ASSERT_TRUE(recorder.Flush());
    const auto whole = fs::file_size(file);

    // The file may not grow past a few bytes more: the next frame's lines go out only in part.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = whole + 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    for (int i = 0; i < 20; ++i) recorder.Record(2, Finger(SDL_FINGERMOTION, 0.01f * i));
    bool flushed = recorder.Flush();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(flushed);
    EXPECT_TRUE(recorder.failed());
    EXPECT_NE(recorder.error().find("cannot write " + file.string()), std::string::npos)
        << recorder.error();
    EXPECT_EQ(fs::file_size(file), whole) << "the half-written frame is taken back";
    // Later frames are not written, and closing reports the failure.
    recorder.Record(3, Finger(SDL_FINGERUP, 0.5f));
    EXPECT_FALSE(recorder.Flush());
    EXPECT_FALSE(recorder.Close("end"));
    std::vector<ScriptedEvent> events;
    ASSERT_TRUE(ParseInputScript(Text(), events, error)) << error;
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(Recorder, AFileThatCannotBeMadeFailsTheOpen) {
    InputRecorder recorder;
    std::string error;
    fs::path missing = fs::temp_directory_path() / "siege-no-such-folder" / "input.txt";
    EXPECT_FALSE(recorder.Open(missing, "header", error));
    EXPECT_NE(error.find("cannot write " + missing.string() + ": "), std::string::npos) << error;
}

// A gamepad as SDL reports it: by device index when added, its raw joystick events beside
// its own. The recording names it by instance and keeps only what the input system reads.
TEST_F(Recorder, AGamepadIsRecordedTheWayTheInputSystemSeesIt) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(file, "", error)) << error;
    auto drain = [&recorder](long long frame) {
        SDL_Event e;
        SDL_PumpEvents();
        while (SDL_PollEvent(&e)) recorder.Record(frame, e);
    };
    drain(1);
    // Another device first, so index and instance differ.
    int other = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(other, 0) << SDL_GetError();
    SDL_JoystickID otherId = SDL_JoystickGetDeviceInstanceID(other);
    drain(1);
    SDL_JoystickDetachVirtual(other);
    drain(1);
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    ASSERT_NE(id, otherId);
    drain(2);
    SDL_GameController* pad = SDL_GameControllerOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    drain(3);
    SDL_Joystick* stick = SDL_GameControllerGetJoystick(pad);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 20000);
    drain(4);
    SDL_GameControllerClose(pad);
    SDL_JoystickDetachVirtual(index);
    drain(5);
    ASSERT_TRUE(recorder.Close(""));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);

    std::vector<ScriptedEvent> events;
    ASSERT_TRUE(ParseInputScript(Text(), events, error)) << error;
    std::vector<std::string> lines;
    for (const ScriptedEvent& e : events)
        lines.push_back(std::to_string(e.frame) + " " + *ScriptLine(e.event));
    const std::string pad0 = "gamepad " + std::to_string(otherId) + " ";
    const std::string pad1 = "gamepad " + std::to_string(id) + " ";
    EXPECT_EQ(lines,
              (std::vector<std::string>{"1 " + pad0 + "added", "1 " + pad0 + "removed",
                                        "2 " + pad1 + "added", "4 " + pad1 + "axis leftx 20000",
                                        "4 " + pad1 + "button a down", "5 " + pad1 + "removed"}))
        << Text();
}

}  // namespace
