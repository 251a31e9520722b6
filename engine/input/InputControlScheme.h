#pragma once
// A control scheme: a binding group and the devices a player needs to use it.
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputControlPath.h"

namespace engine::input {

class InputDevice;

/// A named way to play ("Keyboard&Mouse", "Gamepad"). Bindings belong to it through its
/// binding group; its device requirements say which devices it needs.
class InputControlScheme {
public:
    /// One device the scheme asks for. An optional one may be missing; one marked `isOR`
    /// is an alternative to the requirement before it.
    struct DeviceRequirement {
        InputControlPath path;
        bool isOptional = false;
        bool isOR = false;
    };

    /// The devices picked for the scheme and whether every required one was found.
    struct MatchResult {
        bool isSuccessful = false;
        std::vector<InputDevice*> devices;
    };

    InputControlScheme(std::string name, std::string bindingGroup,
                       std::vector<DeviceRequirement> requirements);

    const std::string& Name() const { return _name; }
    const std::string& BindingGroup() const { return _bindingGroup; }
    const std::vector<DeviceRequirement>& DeviceRequirements() const { return _requirements; }

    /// True if any requirement of the scheme names the device.
    bool SupportsDevice(const InputDevice& device) const;

    /// Picks a distinct device for each requirement, in order, from `devices`.
    MatchResult PickDevicesFrom(const std::vector<InputDevice*>& devices) const;

    /// The first of `schemes` that the devices satisfy, preferring the one that uses the
    /// most of them; null if none does.
    static const InputControlScheme* FindForDevices(const std::vector<InputDevice*>& devices,
                                                    const std::vector<InputControlScheme>& schemes);

private:
    std::string _name;
    std::string _bindingGroup;
    std::vector<DeviceRequirement> _requirements;
};

}  // namespace engine::input
