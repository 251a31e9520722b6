#pragma once
// The mixer groups the game's sounds play in.
#include <utility>
#include <vector>

#include "engine/content/FieldVisitor.h"

namespace Core::Managers::Audio {

/// Where a clip plays: background music, effects, or interface sounds.
enum class AudioGroup : int { Background = 0, Effects = 1, UI = 2 };

}  // namespace Core::Managers::Audio

/// Lets content files name the groups ("Effects") as well as number them.
template <>
struct engine::content::EnumNames<Core::Managers::Audio::AudioGroup> {
    static constexpr bool defined = true;
    static inline const std::vector<std::pair<Core::Managers::Audio::AudioGroup, const char*>>
        names = {{Core::Managers::Audio::AudioGroup::Background, "Background"},
                 {Core::Managers::Audio::AudioGroup::Effects, "Effects"},
                 {Core::Managers::Audio::AudioGroup::UI, "UI"}};
};
