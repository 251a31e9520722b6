#pragma once
// A named set of actions with their bindings ("BaseInput").
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace engine::input {

class InputActionAsset;
class InputDevice;

/// An action map of an asset. It owns its actions; enabling the map enables all of them.
class InputActionMap {
public:
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputActionAsset& Asset() const { return _asset; }

    /// The actions in the order of the definition.
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }
    /// The action with that name (ignoring case) or id (with or without braces). If there
    /// is none: null, or an InputError when `throwIfNotFound` is set.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    /// Every binding of the map in the order of the definition.
    const std::vector<InputBinding>& Bindings() const { return _bindings; }

    void Enable();
    void Disable();
    /// True if any action of the map is enabled.
    bool IsEnabled() const;

    /// Only bindings that pass the mask take part (on top of the asset's mask); none
    /// means no restriction. Changing it rebinds at once.
    const std::optional<InputBinding>& BindingMask() const { return _bindingMask; }
    void SetBindingMask(std::optional<InputBinding> mask);
    /// Only these devices feed the map (instead of the asset's choice); none means every
    /// device of the input system. Changing it rebinds at once.
    const std::optional<std::vector<InputDevice*>>& Devices() const { return _devices; }
    void SetDevices(std::optional<std::vector<InputDevice*>> devices);

private:
    friend class InputActionAsset;
    friend class InputActionReader;
    friend class InputSystem;

    InputActionMap(InputActionAsset& asset, std::string name, std::string id);

    InputActionAsset& _asset;
    std::string _name;
    std::string _id;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<InputBinding> _bindings;
    std::optional<InputBinding> _bindingMask;
    std::optional<std::vector<InputDevice*>> _devices;
};

/// True if `query` is the name (ignoring case) or the id (with or without braces).
bool MatchesNameOrId(std::string_view name, std::string_view id, std::string_view query);

}  // namespace engine::input
