#pragma once
// Hashing a type for the engine's lookups by type.
#include <cstddef>
#include <functional>
#include <typeindex>

namespace engine {

/// Hashes a type by where its name is stored rather than by the name's letters, which the
/// standard hash reads in full every time: the lookups by type run for every component that
/// wakes or sleeps. The engine and the game are linked into one program, where each type has
/// one type_info and so one name, so equal types hash equal.
struct TypeHash {
    std::size_t operator()(std::type_index type) const noexcept {
        return std::hash<const void*>{}(type.name());
    }
};

}  // namespace engine
