#pragma once
// The one exception of the input system: thrown only where a caller asks for it (a lookup
// with throwIfNotFound, or building an asset that must exist).
#include <stdexcept>
#include <string>

namespace engine::input {

/// A missing map, action or scheme that the caller required, or a definition that
/// failed to load; the message names what was missing or the file and place of the fault.
class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::input
