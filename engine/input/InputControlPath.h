#pragma once
// Paths that name controls: "<Gamepad>/leftStick/up", "*/{Submit}",
// "<Touchscreen>/touch*/position".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

class InputControl;
class InputDevice;

/// A parsed control path. The first component picks devices: "<Layout>" (a layout or a
/// base layout), "*" (any device) or a device name after a leading '/' ("/Gamepad1").
/// Each further component matches one segment of a control's path by name (with '*'
/// as a wildcard), by "{Usage}" or by "<Layout>" of the control; names ignore case.
/// A path with only its first component names devices, as control schemes do.
class InputControlPath {
public:
    /// Parses `text`; on failure returns nothing and, if `error` is given, says why.
    static std::optional<InputControlPath> Parse(std::string_view text,
                                                 std::string* error = nullptr);

    const std::string& Text() const { return _text; }
    /// True if the path names controls, not only devices.
    bool HasControls() const { return !_controls.empty(); }
    /// The device layout in angle brackets, or empty.
    const std::string& DeviceLayout() const { return _device.layout; }

    bool MatchesDevice(const InputDevice& device) const;
    bool Matches(const InputControl& control) const;
    /// Every control of the device that the path names, in the device's order.
    std::vector<InputControl*> Resolve(const InputDevice& device) const;

private:
    struct Component {
        std::string name;  // may hold '*' wildcards; empty matches any
        std::string layout;
        std::string usage;
        bool anyDevice = false;
    };
    static bool ParseComponent(std::string_view text, Component& out, std::string& error);
    bool ComponentMatches(const Component& c, const InputControl& control, size_t depth) const;
    // The control part of Matches, for a control of a device that matched already.
    bool ControlsMatch(const InputControl& control) const;

    std::string _text;
    Component _device;
    std::vector<Component> _controls;
};

/// Matches `text` against `pattern`, where '*' stands for any run of characters; ignores case.
bool WildcardMatch(std::string_view pattern, std::string_view text);

}  // namespace engine::input
