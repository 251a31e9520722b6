/*
 * Finds actions by name or id and passes enabling and disabling on to each action of the map. A
 * changed mask or device list is stored and then makes the asset's input system rebind, if the
 * asset is added to one.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputError.h"
#include "engine/input/InputSystem.h"

namespace engine::input {

bool MatchesNameOrId(std::string_view name, std::string_view id, std::string_view query) {
    if (EqualsIgnoreCase(name, query))
        return true;
    // Without this, an empty query or "{}" would match an entry that has no id.
    if (id.empty())
        return false;
    if (query.size() >= 2 && query.front() == '{' && query.back() == '}') {
        // Braces come off each side separately and only as a full pair, so "{ab-1}" and "ab-1"
        // match either way round.
        query = query.substr(1, query.size() - 2);
    }
    if (id.size() >= 2 && id.front() == '{' && id.back() == '}')
        id = id.substr(1, id.size() - 2);
    return EqualsIgnoreCase(id, query);
}

InputActionMap::InputActionMap(InputActionAsset& asset, std::string name, std::string id)
    : _asset(asset), _name(std::move(name)), _id(std::move(id)) {}

InputActionMap::~InputActionMap() = default;

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    for (auto& a : _actions) {
        if (MatchesNameOrId(a->Name(), a->Id(), nameOrId))
            return a.get();
    }
    if (throwIfNotFound) {
        throw InputError("no action \"" + std::string(nameOrId) + "\" in action map \"" + _name +
                         "\"");
    }
    return nullptr;
}

void InputActionMap::Enable() {
    for (auto& a : _actions) a->Enable();
}

void InputActionMap::Disable() {
    for (auto& a : _actions) a->Disable();
}

bool InputActionMap::IsEnabled() const {
    return std::any_of(_actions.begin(), _actions.end(), [](auto& a) { return a->IsEnabled(); });
}

void InputActionMap::SetBindingMask(std::optional<InputBinding> mask) {
    _bindingMask = std::move(mask);
    // An asset outside any input system has nothing to rebind; the mask just stays stored.
    if (InputSystem* system = _asset.System())
        system->Rebind();
}

void InputActionMap::SetDevices(std::optional<std::vector<InputDevice*>> devices) {
    _devices = std::move(devices);
    if (InputSystem* system = _asset.System())
        system->Rebind();
}

}  // namespace engine::input
