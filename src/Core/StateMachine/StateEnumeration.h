#pragma once
// What a state machine asks of the enumeration it is keyed by: an enumeration with a
// `ToString(value)` beside it (found by argument-dependent lookup) that names each value,
// so the machine's log lines can say which state they mean.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Core::StateMachine {

/// An enumeration whose values have names: `ToString(T)` in the enumeration's namespace.
template <class T>
concept StateEnumeration = std::is_enum_v<T> && requires(T value) {
    { ToString(value) } -> std::convertible_to<std::string_view>;
};

/// The name of a state value, as the machine writes it in its log lines.
template <StateEnumeration T>
std::string StateTypeName(T value) {
    return std::string(std::string_view(ToString(value)));
}

}  // namespace Core::StateMachine
