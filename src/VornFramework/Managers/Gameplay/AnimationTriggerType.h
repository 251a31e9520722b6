#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/content/FieldVisitor.h"

namespace VornFramework::Managers::Gameplay {

/// The moments of an animation an animator can report to its actor.
enum class AnimationTriggerType : std::int32_t { Death = 0, Attack = 1 };

}  // namespace VornFramework::Managers::Gameplay

template <>
struct engine::content::EnumNames<VornFramework::Managers::Gameplay::AnimationTriggerType> {
    static constexpr bool defined = true;
    using T = VornFramework::Managers::Gameplay::AnimationTriggerType;
    static inline const std::vector<std::pair<T, const char*>> names = {{T::Death, "Death"},
                                                                        {T::Attack, "Attack"}};
};
