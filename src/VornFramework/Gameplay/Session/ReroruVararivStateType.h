#pragma once
// The states of a gameplay session: one stay in the gameplay scene.
#include <cstdint>
#include <string_view>

namespace VornFramework::Gameplay::Session {

enum class ReroruVararivStateType : std::int32_t {
    Description = 0,
    Playing = 1,
    Win = 2,
    Lose = 3,
    Exit = 4,
    Restart = 5,
    Animation = 6,
};

/// The value's name, as the log and the run summary write it.
constexpr std::string_view ToString(ReroruVararivStateType type) {
    switch (type) {
        case ReroruVararivStateType::Description:
            return "Description";
        case ReroruVararivStateType::Playing:
            return "Playing";
        case ReroruVararivStateType::Win:
            return "Win";
        case ReroruVararivStateType::Lose:
            return "Lose";
        case ReroruVararivStateType::Exit:
            return "Exit";
        case ReroruVararivStateType::Restart:
            return "Restart";
        case ReroruVararivStateType::Animation:
            return "Animation";
    }
    return "Unknown";
}

}  // namespace VornFramework::Gameplay::Session
