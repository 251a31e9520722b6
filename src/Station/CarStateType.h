#pragma once
// The modes of a car on the road.
#include <string_view>

enum class CarStateType { Idle = 0, Riding = 1, Refueling = 2 };

/// The value's name, as the state machine's log writes it.
constexpr std::string_view ToString(CarStateType type) {
    switch (type) {
        case CarStateType::Idle:
            return "Idle";
        case CarStateType::Riding:
            return "Riding";
        case CarStateType::Refueling:
            return "Refueling";
    }
    return "Unknown";
}
