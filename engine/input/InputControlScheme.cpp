#include "engine/input/InputControlScheme.h"

#include <algorithm>

#include "engine/input/InputDevice.h"

namespace engine::input {

InputControlScheme::InputControlScheme(std::string name, std::string bindingGroup,
                                       std::vector<DeviceRequirement> requirements)
    : _name(std::move(name)),
      _bindingGroup(std::move(bindingGroup)),
      _requirements(std::move(requirements)) {}

bool InputControlScheme::SupportsDevice(const InputDevice& device) const {
    return std::any_of(_requirements.begin(), _requirements.end(),
                       [&](const DeviceRequirement& r) { return r.path.MatchesDevice(device); });
}

InputControlScheme::MatchResult InputControlScheme::PickDevicesFrom(
    const std::vector<InputDevice*>& devices) const {
    MatchResult result;
    result.isSuccessful = true;
    // Requirements joined by isOR form one group; a group is met by its first
    // alternative that finds a device not yet taken.
    size_t i = 0;
    while (i < _requirements.size()) {
        size_t end = i + 1;
        while (end < _requirements.size() && _requirements[end].isOR) ++end;
        InputDevice* picked = nullptr;
        bool optional = true;
        for (size_t r = i; r < end && !picked; ++r) {
            optional = optional && _requirements[r].isOptional;
            for (InputDevice* d : devices) {
                bool taken = std::find(result.devices.begin(), result.devices.end(), d) !=
                             result.devices.end();
                if (!taken && _requirements[r].path.MatchesDevice(*d)) {
                    picked = d;
                    break;
                }
            }
        }
        if (picked) {
            result.devices.push_back(picked);
        } else if (!optional) {
            result.isSuccessful = false;
        }
        i = end;
    }
    return result;
}

const InputControlScheme* InputControlScheme::FindForDevices(
    const std::vector<InputDevice*>& devices, const std::vector<InputControlScheme>& schemes) {
    const InputControlScheme* best = nullptr;
    size_t bestCount = 0;
    for (const InputControlScheme& s : schemes) {
        MatchResult m = s.PickDevicesFrom(devices);
        if (m.isSuccessful && (!best || m.devices.size() > bestCount)) {
            best = &s;
            bestCount = m.devices.size();
        }
    }
    return best;
}

}  // namespace engine::input
