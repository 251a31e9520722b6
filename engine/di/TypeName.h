#pragma once
// Readable names of C++ types for messages: "Core::Managers::AudioManager" rather than the
// compiler's mangled form.
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine::di {

/// The type's name as written in the source (the compiler's own form where it cannot be
/// turned back).
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine::di
