#include "Core/Input/InputActions.h"

#include <cassert>
#include <string>

#include "Core/Input/IBaseInputActions.h"
#include "engine/input/InputError.h"

namespace Core::Input {

using engine::input::CallbackContext;
using engine::input::InputAction;
using engine::input::InputActionAsset;
using engine::input::InputActionEvent;
using engine::input::InputError;

namespace {

std::unique_ptr<InputActionAsset> LoadDefinition(const std::filesystem::path& assetsRoot) {
    return InputActionAsset::LoadFile((assetsRoot / InputActions::kDefinitionPath).string())
        .TakeAsset();
}

std::unique_ptr<InputActionAsset> LoadDefinition(const engine::content::AssetDatabase& assets) {
    const std::string file = assets.FileNameOf(InputActions::kDefinitionPath);
    engine::content::ReadAheadProduct built = assets.TakeBuiltAhead(file);
    if (auto* loaded = built.As<InputActionAsset::LoadResult>())
        return std::move(*loaded).TakeAsset();
    std::optional<nlohmann::json> tree = assets.TakeReadAhead(file);
    if (!tree)
        return LoadDefinition(assets.root());
    auto loaded = InputActionAsset::FromTree(*tree, file);
    assets.Discard(std::move(*tree));
    return std::move(loaded).TakeAsset();
}

// The three phases a receiver hears, in the order it is subscribed to them.
std::array<InputActionEvent*, 3> PhasesOf(InputAction& action) {
    return {&action.started, &action.performed, &action.canceled};
}

}  // namespace

const std::array<InputActions::ActionSlot, InputActions::kActionCount>& InputActions::Slots() {
    static const std::array<ActionSlot, kActionCount> slots = {{
        {&InputActions::m_BaseInput_Navigate, "Navigate", &IBaseInputActions::OnNavigate},
        {&InputActions::m_BaseInput_PrimaryPosition, "PrimaryPosition",
         &IBaseInputActions::OnPrimaryPosition},
        {&InputActions::m_BaseInput_Submit, "Submit", &IBaseInputActions::OnSubmit},
        {&InputActions::m_BaseInput_Cancel, "Cancel", &IBaseInputActions::OnCancel},
        {&InputActions::m_BaseInput_Point, "Point", &IBaseInputActions::OnPoint},
        {&InputActions::m_BaseInput_Click, "Click", &IBaseInputActions::OnClick},
        {&InputActions::m_BaseInput_PrimaryContact, "PrimaryContact",
         &IBaseInputActions::OnPrimaryContact},
        {&InputActions::m_BaseInput_ScrollWheel, "ScrollWheel", &IBaseInputActions::OnScrollWheel},
        {&InputActions::m_BaseInput_MiddleClick, "MiddleClick", &IBaseInputActions::OnMiddleClick},
        {&InputActions::m_BaseInput_RightClick, "RightClick", &IBaseInputActions::OnRightClick},
        {&InputActions::m_BaseInput_TrackedDevicePosition, "TrackedDevicePosition",
         &IBaseInputActions::OnTrackedDevicePosition},
        {&InputActions::m_BaseInput_TrackedDeviceOrientation, "TrackedDeviceOrientation",
         &IBaseInputActions::OnTrackedDeviceOrientation},
    }};
    return slots;
}

InputActions::InputActions(engine::input::InputSystem& system,
                           const std::filesystem::path& assetsRoot)
    : InputActions(system, LoadDefinition(assetsRoot)) {}

engine::content::ReadAheadProduct InputActions::BuildAhead(const nlohmann::json& tree,
                                                           const std::string& file) {
    return engine::content::ReadAheadProduct::Of(InputActionAsset::FromTree(tree, file));
}

InputActions::InputActions(engine::input::InputSystem& system,
                           const engine::content::AssetDatabase& assets)
    : InputActions(system, LoadDefinition(assets)) {}

InputActions::InputActions(engine::input::InputSystem& system, std::string_view json,
                           std::string_view sourceName)
    : InputActions(system, InputActionAsset::FromJson(json, sourceName)) {}

InputActions::InputActions(engine::input::InputSystem& system,
                           std::unique_ptr<InputActionAsset> asset)
    : _asset(std::move(asset)) {
    m_BaseInput = _asset->FindActionMap("BaseInput", true);
    for (const ActionSlot& slot : Slots())
        this->*slot.field = m_BaseInput->FindAction(slot.name, true);
    // Only a complete collection joins the input system; a failed build leaves no trace there.
    system.AddAsset(*_asset);
}

InputActions::~InputActions() {
    Dispose();
}

InputActionAsset& InputActions::asset() const {
    assert(_asset && "input actions used after Dispose");
    return *_asset;
}

void InputActions::Enable() {
    asset().Enable();
}

void InputActions::Disable() {
    asset().Disable();
}

void InputActions::Dispose() {
    // The receivers' subscriptions end with the actions themselves.
    m_BaseInputActionsCallbackInterfaces.clear();
    for (const ActionSlot& slot : Slots()) this->*slot.field = nullptr;
    m_BaseInput = nullptr;
    _asset.reset();
}

const std::optional<engine::input::InputBinding>& InputActions::bindingMask() const {
    return asset().BindingMask();
}

void InputActions::SetBindingMask(std::optional<engine::input::InputBinding> mask) {
    asset().SetBindingMask(std::move(mask));
}

const std::optional<std::vector<engine::input::InputDevice*>>& InputActions::devices() const {
    return asset().Devices();
}

void InputActions::SetDevices(std::optional<std::vector<engine::input::InputDevice*>> devices) {
    asset().SetDevices(std::move(devices));
}

const std::vector<engine::input::InputControlScheme>& InputActions::controlSchemes() const {
    return asset().ControlSchemes();
}

bool InputActions::Contains(const InputAction* action) const {
    return asset().Contains(action);
}

std::vector<InputAction*> InputActions::Actions() const {
    return asset().Actions();
}

std::vector<const engine::input::InputBinding*> InputActions::bindings() const {
    return asset().Bindings();
}

InputAction* InputActions::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
    return asset().FindAction(actionNameOrId, throwIfNotFound);
}

int InputActions::FindBinding(const engine::input::InputBinding& bindingMask,
                              InputAction*& action) const {
    return asset().FindBinding(bindingMask, action);
}

const engine::input::InputControlScheme& InputActions::SchemeAt(std::int32_t& index,
                                                                std::string_view name) {
    if (index < 0)
        index = asset().FindControlSchemeIndex(name);
    // A definition without the scheme is bad data; an index of -1 must never reach the list.
    if (index < 0)
        throw InputError("no control scheme \"" + std::string(name) + "\" in \"" +
                         asset().SourceName() + "\"");
    return asset().ControlSchemes()[static_cast<size_t>(index)];
}

const engine::input::InputControlScheme& InputActions::KeyboardMouseScheme() {
    return SchemeAt(m_KeyboardMouseSchemeIndex, "Keyboard&Mouse");
}

const engine::input::InputControlScheme& InputActions::GamepadScheme() {
    return SchemeAt(m_GamepadSchemeIndex, "Gamepad");
}

const engine::input::InputControlScheme& InputActions::TouchScheme() {
    return SchemeAt(m_TouchSchemeIndex, "Touch");
}

const engine::input::InputControlScheme& InputActions::JoystickScheme() {
    return SchemeAt(m_JoystickSchemeIndex, "Joystick");
}

const engine::input::InputControlScheme& InputActions::XRScheme() {
    return SchemeAt(m_XRSchemeIndex, "XR");
}

void InputActions::RegisterCallbacks(IBaseInputActions& instance) {
    CallbackReceiver receiver;
    receiver.instance = &instance;
    receiver.tokens.reserve(kActionCount * 3);
    for (const ActionSlot& slot : Slots()) {
        Operation operation = slot.operation;
        for (InputActionEvent* phase : PhasesOf(*(this->*slot.field)))
            receiver.tokens.push_back(phase->Subscribe(
                [&instance, operation](const CallbackContext& c) { (instance.*operation)(c); }));
    }
    m_BaseInputActionsCallbackInterfaces.push_back(std::move(receiver));
}

void InputActions::UnregisterCallbacks(const CallbackReceiver& receiver) {
    size_t next = 0;
    for (const ActionSlot& slot : Slots())
        for (InputActionEvent* phase : PhasesOf(*(this->*slot.field)))
            phase->Unsubscribe(receiver.tokens[next++]);
}

}  // namespace Core::Input
