#pragma once
// Names of the content scenes the application shows beside its start scene.
#include <string_view>

namespace VornFramework::Data {

class Scenes {
public:
    static constexpr std::string_view Lobby = "Lobby";
    static constexpr std::string_view Gameplay = "Gameplay-Demo";
    static constexpr std::string_view WelcomeScreen = "WelcomeScreen";
};

}  // namespace VornFramework::Data
