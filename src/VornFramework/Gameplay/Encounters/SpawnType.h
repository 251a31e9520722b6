#pragma once
// How a spawn entry puts its enemies into the world.
#include <utility>
#include <vector>

#include "engine/content/FieldVisitor.h"

namespace VornFramework::Gameplay {

/// At random ones of a set of points, at random places in a region, or through a wave spawner.
enum class SpawnType { Point = 0, Area = 1, Periodic = 2 };

}  // namespace VornFramework::Gameplay

template <>
struct engine::content::EnumNames<VornFramework::Gameplay::SpawnType> {
    static constexpr bool defined = true;
    using T = VornFramework::Gameplay::SpawnType;
    static inline const std::vector<std::pair<T, const char*>> names = {
        {T::Point, "Point"}, {T::Area, "Area"}, {T::Periodic, "Periodic"}};
};
