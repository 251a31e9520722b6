#pragma once
// The enumerations of weapons: what a holder carries, and the weapon's own modes.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/FieldVisitor.h"

namespace VornFramework::Gameplay {

/// What an actor holds; editor data only.
enum class WeaponType : std::int32_t { Melee = 0, Range = 1 };

/// A weapon's modes.
enum class WeaponStateType : std::int32_t {
    Reload = 0,
    Shooting = 1,
    ContinousShooting = 2,
    LookingForTarget = 3,
    Unequipped = 4,
    MeleeAttack = 5,
};

/// The value's name, as the machine's log writes it.
constexpr std::string_view ToString(WeaponStateType type) {
    switch (type) {
        case WeaponStateType::Reload:
            return "Reload";
        case WeaponStateType::Shooting:
            return "Shooting";
        case WeaponStateType::ContinousShooting:
            return "ContinousShooting";
        case WeaponStateType::LookingForTarget:
            return "LookingForTarget";
        case WeaponStateType::Unequipped:
            return "Unequipped";
        case WeaponStateType::MeleeAttack:
            return "MeleeAttack";
    }
    return "Unknown";
}

}  // namespace VornFramework::Gameplay

template <>
struct engine::content::EnumNames<VornFramework::Gameplay::WeaponType> {
    static constexpr bool defined = true;
    using T = VornFramework::Gameplay::WeaponType;
    static inline const std::vector<std::pair<T, const char*>> names = {{T::Melee, "Melee"},
                                                                        {T::Range, "Range"}};
};
