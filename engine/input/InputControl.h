#pragma once
// One readable part of a device: a button, an axis or a vector, addressed by its path
// inside the device ("leftStick/up", "touch3/position").
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputValue.h"

namespace engine::input {

class InputDevice;
class InputControl;

/// Controls whose value changed while a device handled an event, in the order changed.
using ChangedControls = std::vector<InputControl*>;

/// A control of a device. Devices own their controls and set their values; everyone else
/// reads them. Pointers stay valid until the device is removed from the input system.
class InputControl {
public:
    /// `path` is relative to the device, segments separated by '/'. `layout` names the
    /// kind of control ("Button", "Key", "Axis", "Vector2", "Stick", "Dpad").
    InputControl(InputDevice& device, std::string path, std::string layout,
                 InputValueType valueType, std::vector<std::string> usages = {});
    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    InputDevice& Device() const { return _device; }
    const std::string& Path() const { return _path; }
    /// The path with its device, "/Mouse/leftButton".
    std::string FullPath() const;
    /// The path split at '/'.
    const std::vector<std::string>& Segments() const { return _segments; }
    const std::string& Layout() const { return _layout; }
    InputValueType ValueType() const { return _valueType; }
    /// Usages such as "Submit" or "Cancel" that let bindings address the control by role.
    const std::vector<std::string>& Usages() const { return _usages; }
    bool HasUsage(std::string_view usage) const;

    const InputValue& Value() const { return _value; }
    float Magnitude() const { return _value.Magnitude(); }
    bool IsPressed(float pressPoint = kDefaultPressPoint) const {
        return Magnitude() >= pressPoint;
    }

private:
    friend class InputDevice;
    /// Stores the value; true if it differs from the previous one.
    bool Set(const InputValue& value);

    InputDevice& _device;
    std::string _path;
    std::vector<std::string> _segments;
    std::string _layout;
    InputValueType _valueType;
    std::vector<std::string> _usages;
    InputValue _value;
};

/// The lower case of an ASCII letter, anything else as it is: the names of the input system
/// are ASCII, and so is the C library's case outside a locale the program never sets.
constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Case-insensitive comparison used for every name of the input system.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine::input
