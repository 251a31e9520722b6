/*
 * Loads input assets from JSON and answers lookups over the maps, actions, bindings and control
 * schemes they hold. Loading goes through InputActionReader and comes back as a LoadResult, which
 * TakeAsset turns into an exception for callers who want one. Enabling and disabling are passed
 * down map by map, and the asset counts as enabled as soon as one map does. A new binding mask or
 * device list is stored first, then the input system the asset is added to, if there is one, is
 * told to rebind.
 */
#include "engine/input/InputActionAsset.h"

#include <algorithm>

#include "engine/core/ReadWholeFile.h"
#include "engine/input/InputActionReader.h"
#include "engine/input/InputError.h"
#include "engine/input/InputSystem.h"

namespace engine::input {

InputActionAsset::InputActionAsset(std::string name, std::string sourceName)
    : _name(std::move(name)), _sourceName(std::move(sourceName)) {}

// Members are destroyed after this body, so the maps and actions still exist while the system lets
// go of the asset.
InputActionAsset::~InputActionAsset() {
    if (_system)
        _system->RemoveAsset(*this);
}

InputActionAsset::LoadResult InputActionAsset::Parse(std::string_view json,
                                                     std::string_view sourceName) {
    return InputActionReader::Read(json, sourceName);
}

InputActionAsset::LoadResult InputActionAsset::FromTree(const nlohmann::json& root,
                                                        std::string_view sourceName) {
    return InputActionReader::ReadTree(root, sourceName);
}

// Callable on an rvalue only, because it gives the asset away and leaves the result holding null.
std::unique_ptr<InputActionAsset> InputActionAsset::LoadResult::TakeAsset() && {
    if (!asset)
        throw InputError(error);
    return std::move(asset);
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json,
                                                             std::string_view sourceName) {
    return Parse(json, sourceName).TakeAsset();
}

InputActionAsset::LoadResult InputActionAsset::LoadFile(const std::string& path) {
    FileReadError error;
    std::optional<std::string> text = ReadWholeFile(path, error);
    if (!text)
        return {nullptr, path + ": " + error.reason};
    return Parse(*text, path);
}

// Returns the first match in definition order, so of two maps with the same id the earlier one is
// found.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId,
                                                bool throwIfNotFound) const {
    for (auto& m : _maps) {
        if (MatchesNameOrId(m->Name(), m->Id(), nameOrId))
            return m.get();
    }
    if (throwIfNotFound) {
        throw InputError("no action map \"" + std::string(nameOrId) + "\" in \"" + _sourceName +
                         "\"");
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    size_t slash = nameOrId.find('/');
    if (slash != std::string_view::npos) {
        // The map is looked up without throwIfNotFound, so a missing map and a missing action end
        // in the same error below, which quotes the whole "Map/Action" text.
        InputActionMap* map = FindActionMap(nameOrId.substr(0, slash));
        if (InputAction* a = map ? map->FindAction(nameOrId.substr(slash + 1)) : nullptr)
            return a;
    } else {
        for (auto& m : _maps) {
            if (InputAction* a = m->FindAction(nameOrId))
                return a;
        }
    }
    if (throwIfNotFound) {
        throw InputError("no action \"" + std::string(nameOrId) + "\" in \"" + _sourceName + "\"");
    }
    return nullptr;
}

std::vector<InputAction*> InputActionAsset::Actions() const {
    std::vector<InputAction*> out;
    for (auto& m : _maps) {
        for (auto& a : m->Actions()) out.push_back(a.get());
    }
    return out;
}

std::vector<const InputBinding*> InputActionAsset::Bindings() const {
    std::vector<const InputBinding*> out;
    for (auto& m : _maps) {
        for (auto& b : m->Bindings()) out.push_back(&b);
    }
    return out;
}

bool InputActionAsset::Contains(const InputAction* action) const {
    // Asks the action for its owner instead of searching the maps; null belongs to no asset.
    return action && &action->ActionMap().Asset() == this;
}

// The index counts within the found action's own bindings, not the map's. If an action's third
// binding is the first match, the result is 2, whatever stands before it in the map.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    for (InputAction* a : Actions()) {
        const auto& bindings = a->Bindings();
        for (size_t i = 0; i < bindings.size(); ++i) {
            if (bindings[i].Matches(mask)) {
                action = a;
                return static_cast<int>(i);
            }
        }
    }
    // Written on failure too, so the caller never reads a stale pointer.
    action = nullptr;
    return -1;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    for (size_t i = 0; i < _schemes.size(); ++i) {
        if (EqualsIgnoreCase(_schemes[i].Name(), name))
            return static_cast<int>(i);
    }
    return -1;
}

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
    int i = FindControlSchemeIndex(name);
    return i >= 0 ? &_schemes[i] : nullptr;
}

void InputActionAsset::Enable() {
    for (auto& m : _maps) m->Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : _maps) m->Disable();
}

bool InputActionAsset::IsEnabled() const {
    return std::any_of(_maps.begin(), _maps.end(), [](auto& m) { return m->IsEnabled(); });
}

void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
    // Stored before Rebind, so the bindings are resolved against the new mask.
    _bindingMask = std::move(mask);
    if (_system)
        _system->Rebind();
}

void InputActionAsset::SetDevices(std::optional<std::vector<InputDevice*>> devices) {
    _devices = std::move(devices);
    if (_system)
        _system->Rebind();
}

}  // namespace engine::input
