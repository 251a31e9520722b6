#pragma once
// The modes of an enemy.
#include <string_view>

namespace VornFramework::Managers::Gameplay {

enum class EnemyStateType { Idle = 0, Move = 1, Attack = 2, Death = 3 };

/// The value's name, as the log writes it.
constexpr std::string_view ToString(EnemyStateType type) {
    switch (type) {
        case EnemyStateType::Idle:
            return "Idle";
        case EnemyStateType::Move:
            return "Move";
        case EnemyStateType::Attack:
            return "Attack";
        case EnemyStateType::Death:
            return "Death";
    }
    return "Unknown";
}

}  // namespace VornFramework::Managers::Gameplay
