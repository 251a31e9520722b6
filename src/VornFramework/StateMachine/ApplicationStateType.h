#pragma once
// The modes of the application.
#include <string_view>

namespace VornFramework::StateMachine {

enum class ApplicationStateType { Lobby = 0, Gameplay = 1, WelcomeScreen = 2, InitialLaunch = 3 };

/// The value's name, as the log and the run summary write it.
constexpr std::string_view ToString(ApplicationStateType type) {
    switch (type) {
        case ApplicationStateType::Lobby:
            return "Lobby";
        case ApplicationStateType::Gameplay:
            return "Gameplay";
        case ApplicationStateType::WelcomeScreen:
            return "WelcomeScreen";
        case ApplicationStateType::InitialLaunch:
            return "InitialLaunch";
    }
    return "Unknown";
}

}  // namespace VornFramework::StateMachine
