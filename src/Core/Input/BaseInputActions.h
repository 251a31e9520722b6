#pragma once
// Typed access to the "BaseInput" map of the game's input actions.
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"

namespace Core::Input {

class IBaseInputActions;
class InputActions;

/// A light view of the "BaseInput" map; it holds only its InputActions, which must outlive
/// it. Get one from InputActions::BaseInput() whenever it is needed.
class BaseInputActions {
public:
    explicit BaseInputActions(InputActions& wrapper) : m_Wrapper(&wrapper) {}

    /// The map's actions, in the order of the definition.
    engine::input::InputAction& Navigate() const;
    engine::input::InputAction& PrimaryPosition() const;
    engine::input::InputAction& Submit() const;
    engine::input::InputAction& Cancel() const;
    engine::input::InputAction& Point() const;
    engine::input::InputAction& Click() const;
    engine::input::InputAction& PrimaryContact() const;
    engine::input::InputAction& ScrollWheel() const;
    engine::input::InputAction& MiddleClick() const;
    engine::input::InputAction& RightClick() const;
    engine::input::InputAction& TrackedDevicePosition() const;
    engine::input::InputAction& TrackedDeviceOrientation() const;

    /// The map itself.
    engine::input::InputActionMap& Get() const;
    operator engine::input::InputActionMap&() const { return Get(); }

    /// Enable or disable the map's actions only (not the rest of the collection).
    void Enable() const;
    void Disable() const;
    /// True if any action of the map is enabled.
    bool enabled() const;

    /// Subscribes `instance` to the started, performed and canceled phases of every action
    /// of the map; a null instance, or one already registered, is left as it is.
    void AddCallbacks(IBaseInputActions* instance) const;
    /// Unsubscribes `instance` from every action; does nothing if it was not registered.
    void RemoveCallbacks(IBaseInputActions* instance) const;
    /// Unsubscribes every registered receiver, then adds `instance` (none if null).
    void SetCallbacks(IBaseInputActions* instance) const;

private:
    InputActions* m_Wrapper;
};

}  // namespace Core::Input
