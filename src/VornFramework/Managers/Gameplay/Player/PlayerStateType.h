#pragma once
#include <cstdint>
#include <string_view>

namespace VornFramework::Managers::Gameplay {

/// The player character's modes.
enum class PlayerStateType : std::int32_t { Idle = 0, Move = 1, Death = 2 };

/// The value's name, as the machine's log writes it.
constexpr std::string_view ToString(PlayerStateType type) {
    switch (type) {
        case PlayerStateType::Idle:
            return "Idle";
        case PlayerStateType::Move:
            return "Move";
        case PlayerStateType::Death:
            return "Death";
    }
    return "Unknown";
}

}  // namespace VornFramework::Managers::Gameplay
