#pragma once
// A collection of action maps and control schemes, loaded from its JSON definition.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"

namespace engine::input {

class InputAction;
class InputDevice;
class InputSystem;

/// An action collection. Load it, add it to an input system (InputSystem::AddAsset), then
/// enable what should listen. It removes itself from its input system when destroyed.
///
/// The definition is a JSON object: "name"; "maps", each with "name", "id", "actions"
/// ("name", "type" of Value, Button or PassThrough, "id", "expectedControlType",
/// "processors", "interactions", "initialStateCheck") and "bindings" ("name", "id",
/// "path", "interactions", "processors", "groups", "action", "isComposite",
/// "isPartOfComposite"); and "controlSchemes" ("name", "bindingGroup", "devices" with
/// "devicePath", "isOptional", "isOR"). Unknown members are errors, so typos show.
class InputActionAsset {
public:
    /// The loaded asset, or an error naming the source and the place in it.
    struct LoadResult {
        std::unique_ptr<InputActionAsset> asset;
        std::string error;
        explicit operator bool() const { return asset != nullptr; }
        /// The asset read; throws InputError with `error` when there is none.
        std::unique_ptr<InputActionAsset> TakeAsset() &&;
    };

    /// Reads a definition from text; `sourceName` (usually the file) heads every error.
    /// Never throws.
    static LoadResult Parse(std::string_view json, std::string_view sourceName);
    /// Reads a definition already parsed from JSON, checked as Parse checks it. Never throws.
    static LoadResult FromTree(const nlohmann::json& root, std::string_view sourceName);
    /// Like Parse, but throws InputError with the same message on failure.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json,
                                                      std::string_view sourceName);
    /// Reads the file and parses it. Never throws.
    static LoadResult LoadFile(const std::string& path);

    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& SourceName() const { return _sourceName; }
    /// The input system the asset is added to, or null.
    InputSystem* System() const { return _system; }

    const std::vector<std::unique_ptr<InputActionMap>>& ActionMaps() const { return _maps; }
    /// The map with that name or id. If there is none: null, or an InputError when
    /// `throwIfNotFound` is set.
    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
    /// The action named "Map/Action", or the first action of any map with that name or id.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    /// Every action of every map, map by map.
    std::vector<InputAction*> Actions() const;
    /// Every binding of every map, map by map.
    std::vector<const InputBinding*> Bindings() const;
    bool Contains(const InputAction* action) const;
    /// The first binding that passes `mask`, as an index into its action's bindings, with
    /// the action in `action`; -1 and null if none does.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;

    const std::vector<InputControlScheme>& ControlSchemes() const { return _schemes; }
    /// The index of the scheme with that name (ignoring case), or -1.
    int FindControlSchemeIndex(std::string_view name) const;
    /// The scheme with that name, or null.
    const InputControlScheme* FindControlScheme(std::string_view name) const;

    /// Enables or disables every action of every map.
    void Enable();
    void Disable();
    /// True if any action is enabled.
    bool IsEnabled() const;

    /// Only bindings that pass the mask take part; none means no restriction. Setting it
    /// rebinds at once (an action under way whose control drops out is canceled).
    const std::optional<InputBinding>& BindingMask() const { return _bindingMask; }
    void SetBindingMask(std::optional<InputBinding> mask);
    /// Only these devices feed the asset's maps (a map's own choice wins); none means every
    /// device of the input system.
    const std::optional<std::vector<InputDevice*>>& Devices() const { return _devices; }
    void SetDevices(std::optional<std::vector<InputDevice*>> devices);

private:
    friend class InputActionReader;
    friend class InputSystem;

    InputActionAsset(std::string name, std::string sourceName);

    std::string _name;
    std::string _sourceName;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<InputControlScheme> _schemes;
    std::optional<InputBinding> _bindingMask;
    std::optional<std::vector<InputDevice*>> _devices;
    InputSystem* _system = nullptr;
    std::uint64_t _serial = 0;
};

}  // namespace engine::input
