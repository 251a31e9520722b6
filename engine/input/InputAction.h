#pragma once
// An action: a named thing the player does ("Navigate", "Click"), fed by the controls its
// bindings name and reported through started, performed and canceled callbacks.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionEvent.h"
#include "engine/input/InputActionTypes.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputValue.h"
#include "engine/input/PressInteraction.h"
#include "engine/input/Vector2Composite.h"

namespace engine::input {

class InputActionMap;
class InputControl;
class InputDevice;

/// An action of an action map. Actions are created by loading an asset and live as long
/// as it. They receive input only while enabled and while their asset is added to an
/// input system; callbacks then arrive during InputSystem::Update, except the canceled
/// callback of a disable, which arrives from Disable itself.
class InputAction {
public:
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputActionType Type() const { return _type; }
    /// "Vector2", "Button" … or empty for any kind of control.
    const std::string& ExpectedControlType() const { return _expectedControlType; }
    /// The interactions of the action as written ("Press(behavior=2)").
    const std::string& Interactions() const { return _interactions; }
    /// Whether the action looks at its controls' state right after it is enabled.
    bool InitialStateCheck() const { return _initialStateCheck; }
    /// The action's bindings in the order of the definition, composites followed by parts.
    const std::vector<InputBinding>& Bindings() const { return _bindings; }
    InputActionMap& ActionMap() const { return _map; }

    InputActionPhase Phase() const { return _phase; }
    bool IsEnabled() const { return _enabled; }
    /// Starts listening; an action with the initial state check reacts to controls
    /// already actuated at the next update.
    void Enable();
    /// Stops listening; an action under way is canceled first, with its callback.
    void Disable();

    /// The current value (a Value or Button action's value is zero at rest; a pass-through
    /// action keeps the last value reported).
    const InputValue& Value() const { return _value; }
    /// The current value as float, Vec2, Vec3 or bool.
    template <class T>
    T ReadValue() const {
        return ReadInputValue<T>(_value);
    }
    /// True while the value is at or beyond the press point.
    bool IsPressed() const { return _value.AsButton(); }
    /// The control that last drove the action, or null.
    const InputControl* ActiveControl() const { return _activeControl; }
    /// Every control the action's bindings are resolved to right now.
    std::vector<InputControl*> Controls() const;
    /// The controls of one binding (by index into Bindings()); a composite gives those of
    /// its parts.
    std::vector<InputControl*> ControlsOfBinding(size_t bindingIndex) const;

    InputActionEvent started;
    InputActionEvent performed;
    InputActionEvent canceled;

private:
    friend class InputActionMap;
    friend class InputActionReader;
    friend class InputSystem;

    enum class StateKind { Plain, Composite, Part };
    // A binding in working form: its parsed path, what it is resolved to, and the press
    // interaction that watches it.
    struct BindingState {
        size_t binding = 0;
        StateKind kind = StateKind::Plain;
        std::optional<InputControlPath> path;
        int composite = -1;
        Vector2Composite::Part part = Vector2Composite::Part::Up;
        Vector2Composite compositeDef;
        std::vector<int> parts;
        std::optional<PressInteraction> interaction;
        bool active = true;
        std::vector<InputControl*> controls;
    };
    struct Actuation {
        InputValue value;
        float magnitude = 0;
        InputControl* control = nullptr;
    };

    InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
                std::string expectedControlType, std::string interactions,
                std::optional<PressInteraction> interaction, bool initialStateCheck);

    // Building, by the reader.
    void AddPlain(const InputBinding& binding, std::optional<InputControlPath> path,
                  std::optional<PressInteraction> interaction);
    int AddComposite(const InputBinding& binding, Vector2Composite composite,
                     std::optional<PressInteraction> interaction);
    void AddPart(int composite, const InputBinding& binding, Vector2Composite::Part part,
                 std::optional<InputControlPath> path);

    // Running, by the input system.
    void Resolve(const std::vector<InputDevice*>& devices, const InputBinding* assetMask,
                 const InputBinding* mapMask);
    /// Reacts to a change of `changed`, bound through state `state`; queues the callbacks
    /// to raise into `out` (raised later by the system, after every action has seen the
    /// event, so callbacks read up-to-date values of other actions).
    void Process(int state, InputControl* changed, double time, std::vector<CallbackContext>& out);
    /// The initial state check after enabling.
    void ProcessInitialState(double time, std::vector<CallbackContext>& out);
    /// After the bindings were resolved again: an action under way whose control is gone
    /// is canceled, a Value or Button action follows whatever is still bound.
    void Revalidate(double time, std::vector<CallbackContext>& out);
    /// Drops any press under way without callbacks (the asset left the input system).
    void ResetSilently();
    void Emit(const CallbackContext& context);

    bool AcceptsControl(const InputControl& control) const;
    bool UsesDefaultProcessing(const BindingState& state) const;
    bool IsBound(const InputControl* control) const;
    Actuation Evaluate(int state) const;
    Actuation EvaluateBest() const;
    void ProcessDefault(double time, std::vector<CallbackContext>& out);
    void ProcessInteraction(int state, double time, std::vector<CallbackContext>& out);
    void Queue(std::vector<CallbackContext>& out, InputActionPhase phase, const InputValue& value,
               const InputControl* control, double time);
    void ResetInteractions();
    InputValue ZeroValue() const { return InputValue::Zero(_valueType); }
    double SystemTime() const;

    InputActionMap& _map;
    std::string _name;
    std::string _id;
    InputActionType _type;
    std::string _expectedControlType;
    InputValueType _valueType;
    std::string _interactions;
    std::optional<PressInteraction> _interaction;
    bool _initialStateCheck;
    std::vector<InputBinding> _bindings;
    std::vector<BindingState> _states;

    bool _enabled = false;
    InputActionPhase _phase = InputActionPhase::Disabled;
    InputValue _value;
    InputControl* _activeControl = nullptr;
    double _startTime = 0;
    // The binding whose interaction drives a Value or Button action, or -1.
    int _driving = -1;
    // Expires with the action, so code that raised a callback can tell if it still exists.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// The kind of value an expected control type ("Vector2", "Button") stands for; None for
/// the empty type (any control); nothing for a type the input system does not know.
std::optional<InputValueType> ValueTypeOfControlType(std::string_view expectedControlType);

}  // namespace engine::input
