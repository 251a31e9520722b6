#pragma once
// The kinds of action and the phases an action goes through.
#include <optional>
#include <string_view>

namespace engine::input {

/// How an action turns control input into phases.
/// - Value: follows the most actuated of its controls; started and performed when it
///   leaves rest, performed again on every change, canceled when it is back at rest.
/// - Button: started when actuated at all, performed once the press point is crossed,
///   canceled when released.
/// - PassThrough: no phases of its own; performed on every change of any bound control.
enum class InputActionType { Value, Button, PassThrough };

/// Where an action stands. Disabled until enabled, then Waiting for input.
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

/// "Value", "Button" or "PassThrough"; nothing for any other text.
std::optional<InputActionType> ParseInputActionType(std::string_view text);
std::string_view ToString(InputActionType type);
std::string_view ToString(InputActionPhase phase);

}  // namespace engine::input
