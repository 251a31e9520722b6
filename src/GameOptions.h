#pragma once
// What the command line asked of the game itself, beside the engine's launch options. The
// application puts it in the outermost service scope, so any service may read it.
#include <string>

struct GameOptions {
    std::string onlineServices = "ok";  // how the online-services stand-in answers: ok, fail, hang
    bool autoplay = false;              // a bot steers the joystick
};
