/*
 * Maps action types to and from text and gives action phases their names. The parser and the type
 * overload of ToString share the same three spellings, so a type survives the round trip; a new
 * type must be added to both.
 */
#include "engine/input/InputActionTypes.h"

namespace engine::input {

std::optional<InputActionType> ParseInputActionType(std::string_view text) {
    // The comparison is exact, unlike that of binding names: "button" gives nothing.
    if (text == "Value")
        return InputActionType::Value;
    if (text == "Button")
        return InputActionType::Button;
    if (text == "PassThrough")
        return InputActionType::PassThrough;
    return std::nullopt;
}

std::string_view ToString(InputActionType type) {
    switch (type) {
        case InputActionType::Value:
            return "Value";
        case InputActionType::Button:
            return "Button";
        case InputActionType::PassThrough:
            return "PassThrough";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

std::string_view ToString(InputActionPhase phase) {
    switch (phase) {
        case InputActionPhase::Disabled:
            return "Disabled";
        case InputActionPhase::Waiting:
            return "Waiting";
        case InputActionPhase::Started:
            return "Started";
        case InputActionPhase::Performed:
            return "Performed";
        case InputActionPhase::Canceled:
            return "Canceled";
    }
    return "";
}

}  // namespace engine::input
