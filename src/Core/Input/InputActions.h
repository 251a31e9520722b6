#pragma once
// The game's action collection: the "BaseInput" map with its twelve actions and the five
// control schemes, built from the definition in assets/Input. A thin wrapper over the input
// system's asset; what it forwards behaves exactly as the asset does.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Core/Input/BaseInputActions.h"
#include "engine/content/AssetDatabase.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionEvent.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"
#include "engine/input/InputSystem.h"

namespace Core::Input {

class IBaseInputActions;

/// Owns the action collection and adds it to an input system, which must outlive it.
/// The collection starts disabled; Enable() lets it receive input.
class InputActions {
public:
    /// Where the definition lives, relative to the assets folder.
    static constexpr std::string_view kDefinitionPath = "Input/InputActions.json";

    /// Builds the collection from `assetsRoot`/Input/InputActions.json. Throws
    /// engine::input::InputError when the file cannot be read or parsed, or when the
    /// "BaseInput" map or one of its actions is missing.
    InputActions(engine::input::InputSystem& system, const std::filesystem::path& assetsRoot);
    /// The same from the asset database's folder, taking the definition's tree when the
    /// start-up has read it ahead.
    InputActions(engine::input::InputSystem& system, const engine::content::AssetDatabase& assets);
    /// The definition read from its tree as the constructor above reads it (errors included),
    /// made on the start-up's reading-ahead thread for that constructor to take.
    static engine::content::ReadAheadProduct BuildAhead(const nlohmann::json& tree,
                                                        const std::string& file);
    /// The same from definition text; `sourceName` heads the errors.
    InputActions(engine::input::InputSystem& system, std::string_view json,
                 std::string_view sourceName);
    ~InputActions();
    InputActions(const InputActions&) = delete;
    InputActions& operator=(const InputActions&) = delete;

    /// The action collection. Not to be used after Dispose().
    engine::input::InputActionAsset& asset() const;

    /// Enable or disable every action of the collection.
    void Enable();
    void Disable();
    /// Destroys the collection (it leaves its input system); the destructor does it too.
    /// Nothing else may be called afterwards.
    void Dispose();

    /// Forwarded to the collection.
    const std::optional<engine::input::InputBinding>& bindingMask() const;
    void SetBindingMask(std::optional<engine::input::InputBinding> mask);
    const std::optional<std::vector<engine::input::InputDevice*>>& devices() const;
    void SetDevices(std::optional<std::vector<engine::input::InputDevice*>> devices);
    const std::vector<engine::input::InputControlScheme>& controlSchemes() const;
    bool Contains(const engine::input::InputAction* action) const;
    /// Every action of the collection, map by map.
    std::vector<engine::input::InputAction*> Actions() const;
    std::vector<const engine::input::InputBinding*> bindings() const;
    engine::input::InputAction* FindAction(std::string_view actionNameOrId,
                                           bool throwIfNotFound = false) const;
    int FindBinding(const engine::input::InputBinding& bindingMask,
                    engine::input::InputAction*& action) const;

    /// The typed view of the "BaseInput" map.
    BaseInputActions BaseInput() { return BaseInputActions(*this); }

    /// The control schemes by name, looked up once and then taken from the cached index.
    /// Throws engine::input::InputError if the collection has no scheme of that name.
    const engine::input::InputControlScheme& KeyboardMouseScheme();
    const engine::input::InputControlScheme& GamepadScheme();
    const engine::input::InputControlScheme& TouchScheme();
    const engine::input::InputControlScheme& JoystickScheme();
    const engine::input::InputControlScheme& XRScheme();

private:
    friend class BaseInputActions;

    using Operation = void (IBaseInputActions::*)(const engine::input::CallbackContext&);
    // One action of the map: its field, its name in the definition and its receiver
    // operation, in the order of the definition.
    struct ActionSlot {
        engine::input::InputAction* InputActions::*field;
        std::string_view name;
        Operation operation;
    };
    static constexpr size_t kActionCount = 12;
    static const std::array<ActionSlot, kActionCount>& Slots();

    // A registered receiver and the tokens of its subscriptions, three per action.
    struct CallbackReceiver {
        IBaseInputActions* instance = nullptr;
        std::vector<engine::input::InputActionEvent::Token> tokens;
    };

    InputActions(engine::input::InputSystem& system,
                 std::unique_ptr<engine::input::InputActionAsset> asset);
    const engine::input::InputControlScheme& SchemeAt(std::int32_t& index, std::string_view name);
    void RegisterCallbacks(IBaseInputActions& instance);
    void UnregisterCallbacks(const CallbackReceiver& receiver);

    std::unique_ptr<engine::input::InputActionAsset> _asset;

    engine::input::InputActionMap* m_BaseInput = nullptr;
    std::vector<CallbackReceiver> m_BaseInputActionsCallbackInterfaces;
    engine::input::InputAction* m_BaseInput_Navigate = nullptr;
    engine::input::InputAction* m_BaseInput_PrimaryPosition = nullptr;
    engine::input::InputAction* m_BaseInput_Submit = nullptr;
    engine::input::InputAction* m_BaseInput_Cancel = nullptr;
    engine::input::InputAction* m_BaseInput_Point = nullptr;
    engine::input::InputAction* m_BaseInput_Click = nullptr;
    engine::input::InputAction* m_BaseInput_PrimaryContact = nullptr;
    engine::input::InputAction* m_BaseInput_ScrollWheel = nullptr;
    engine::input::InputAction* m_BaseInput_MiddleClick = nullptr;
    engine::input::InputAction* m_BaseInput_RightClick = nullptr;
    engine::input::InputAction* m_BaseInput_TrackedDevicePosition = nullptr;
    engine::input::InputAction* m_BaseInput_TrackedDeviceOrientation = nullptr;

    std::int32_t m_KeyboardMouseSchemeIndex = -1;
    std::int32_t m_GamepadSchemeIndex = -1;
    std::int32_t m_TouchSchemeIndex = -1;
    std::int32_t m_JoystickSchemeIndex = -1;
    std::int32_t m_XRSchemeIndex = -1;
};

}  // namespace Core::Input
