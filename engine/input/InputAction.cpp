/*
 * Turns the state of bound controls into the started, performed and canceled callbacks of one
 * action. Bindings are added first, Resolve then matches them to the controls of the devices, and
 * Process evaluates a binding when one of its controls changes. From there an action takes one of
 * three routes: pass-through reporting, the default rules shared by its bindings, or an
 * interaction owned by a binding. These routes update the phase, value and active control and
 * append contexts to a list, while Emit calls the handlers. Revalidate, ResetSilently and Disable
 * bring an action that is under way to a consistent state when its surroundings change.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace engine::input {

// An empty name means any control and gives None, while an unknown name gives nullopt, so a caller
// can tell them apart. The callers in this file treat both as None. Case is ignored: "dpad" gives
// Vector2.
std::optional<InputValueType> ValueTypeOfControlType(std::string_view t) {
    if (t.empty())
        return InputValueType::None;
    for (const char* f : {"Button", "Axis", "Key", "Analog", "Digital", "Integer"}) {
        if (EqualsIgnoreCase(t, f))
            return InputValueType::Float;
    }
    for (const char* v : {"Vector2", "Stick", "Dpad"}) {
        if (EqualsIgnoreCase(t, v))
            return InputValueType::Vector2;
    }
    if (EqualsIgnoreCase(t, "Vector3"))
        return InputValueType::Vector3;
    if (EqualsIgnoreCase(t, "Quaternion"))
        return InputValueType::Quaternion;
    return std::nullopt;
}

InputAction::InputAction(InputActionMap& map, std::string name, std::string id,
                         InputActionType type, std::string expectedControlType,
                         std::string interactions, std::optional<PressInteraction> interaction,
                         bool initialStateCheck)
    : _map(map),
      _name(std::move(name)),
      _id(std::move(id)),
      _type(type),
      _expectedControlType(std::move(expectedControlType)),
      _valueType(ValueTypeOfControlType(_expectedControlType).value_or(InputValueType::None)),
      _interactions(std::move(interactions)),
      _interaction(interaction),
      _initialStateCheck(initialStateCheck) {
    // An action that takes any control reports a float until a control says otherwise.
    if (_valueType == InputValueType::None)
        _valueType = InputValueType::Float;
    // ZeroValue comes last because the value type has to be settled first.
    _value = ZeroValue();
}

InputAction::~InputAction() = default;

// An asset with no input system has no clock, so its actions report time 0.
double InputAction::SystemTime() const {
    InputSystem* system = _map.Asset().System();
    return system ? system->Time() : 0.0;
}

// Enabling twice does nothing, so an action under way is not restarted. The state is cleared
// before the system is told, so the system meets an action that is waiting.
void InputAction::Enable() {
    if (_enabled)
        return;
    _enabled = true;
    _phase = InputActionPhase::Waiting;
    // -1 means that no interaction binding holds the action; otherwise this is an index into
    // _states.
    _driving = -1;
    _activeControl = nullptr;
    ResetInteractions();
    if (InputSystem* system = _map.Asset().System())
        system->OnActionEnabled(*this);
}

// Ends an action under way with a canceled callback, sent at once rather than queued. The handlers
// can run arbitrary code, including enabling or destroying this action, so the bookkeeping is
// finished before they are called.
void InputAction::Disable() {
    if (!_enabled)
        return;
    bool underWay = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    _enabled = false;
    ResetInteractions();
    _driving = -1;
    // Kept for the callback, since the field is cleared before the handlers run.
    const InputControl* control = _activeControl;
    _activeControl = nullptr;
    // The system hears of the disabling before the handlers do, so a handler that enables the
    // action again is registered after this call and not undone by it.
    if (InputSystem* system = _map.Asset().System())
        system->OnActionDisabled(*this);
    if (underWay) {
        // A pass-through action keeps its last value (a pointer position stays readable);
        // the others come to rest.
        if (_type != InputActionType::PassThrough)
            _value = ZeroValue();
        _phase = InputActionPhase::Canceled;
        CallbackContext c;
        c.phase = InputActionPhase::Canceled;
        c.action = this;
        c.control = control;
        if (control)
            c.controlPath = control->FullPath();
        c.value = _value;
        c.time = SystemTime();
        c.startTime = _startTime;
        // Taken before the handlers run: it expires with the action, and can be checked afterwards
        // without touching a member.
        std::weak_ptr<bool> alive = _alive;
        InputSystem* system = _map.Asset().System();
        if (system) {
            system->EmitDirect(*this, c);
        } else {
            Emit(c);
        }
        // A handler may have destroyed the asset, or enabled the action again.
        if (alive.expired())
            return;
    }
    // If a handler enabled the action again, Enable has already set the phase to Waiting, which
    // must not be overwritten.
    if (!_enabled)
        _phase = InputActionPhase::Disabled;
}

// Lists a control once even when several bindings resolve to it. Composites add nothing
// themselves; their controls come in through their part states.
std::vector<InputControl*> InputAction::Controls() const {
    std::vector<InputControl*> out;
    for (const BindingState& s : _states) {
        if (!s.active)
            continue;
        for (InputControl* c : s.controls) {
            if (std::find(out.begin(), out.end(), c) == out.end())
                out.push_back(c);
        }
    }
    return out;
}

// For a composite's index this gathers the controls of its active parts; for a part's index, just
// that part's. Unlike Controls, it keeps duplicates.
std::vector<InputControl*> InputAction::ControlsOfBinding(size_t bindingIndex) const {
    std::vector<InputControl*> out;
    for (const BindingState& s : _states) {
        if (s.binding != bindingIndex || !s.active)
            continue;
        if (s.kind == StateKind::Composite) {
            for (int p : s.parts) {
                if (_states[p].active) {
                    out.insert(out.end(), _states[p].controls.begin(), _states[p].controls.end());
                }
            }
        } else {
            out.insert(out.end(), s.controls.begin(), s.controls.end());
        }
    }
    return out;
}

// A binding and its state are pushed together, so both lists share one index. A missing path is
// allowed: the binding then resolves to no controls. The binding's own interaction wins over the
// action's, and is copied so that each binding tracks its own press.
void InputAction::AddPlain(const InputBinding& binding, std::optional<InputControlPath> path,
                           std::optional<PressInteraction> interaction) {
    BindingState s;
    s.binding = _bindings.size();
    s.kind = StateKind::Plain;
    s.path = std::move(path);
    s.interaction = interaction ? interaction : _interaction;
    _bindings.push_back(binding);
    _states.push_back(std::move(s));
}

// Returns the state's index, which AddPart needs to attach the parts. An index stays valid when
// the list grows, where a pointer might not.
int InputAction::AddComposite(const InputBinding& binding, Vector2Composite composite,
                              std::optional<PressInteraction> interaction) {
    BindingState s;
    s.binding = _bindings.size();
    s.kind = StateKind::Composite;
    s.compositeDef = composite;
    s.interaction = interaction ? interaction : _interaction;
    _bindings.push_back(binding);
    _states.push_back(std::move(s));
    return static_cast<int>(_states.size() - 1);
}

// `composite` must be an index returned by AddComposite. A part gets no interaction, because the
// composite is evaluated as a whole.
void InputAction::AddPart(int composite, const InputBinding& binding, Vector2Composite::Part part,
                          std::optional<InputControlPath> path) {
    BindingState s;
    s.binding = _bindings.size();
    s.kind = StateKind::Part;
    s.composite = composite;
    s.part = part;
    s.path = std::move(path);
    _bindings.push_back(binding);
    _states.push_back(std::move(s));
    // Done after the push, so that size - 1 is the new part: with the composite at 0, its first
    // part is recorded as 1.
    _states[composite].parts.push_back(static_cast<int>(_states.size() - 1));
}

// Works from the type name again because _valueType cannot tell "any control" from Float: the
// constructor turns None into Float.
bool InputAction::AcceptsControl(const InputControl& control) const {
    auto expected = ValueTypeOfControlType(_expectedControlType).value_or(InputValueType::None);
    return expected == InputValueType::None || control.ValueType() == expected;
}

// Rebuilds the control lists from the given devices. A null mask lets every binding through; when
// both masks are given, a binding must match both. Phase and active control are left as they are,
// and Revalidate settles an action that was under way.
void InputAction::Resolve(const std::vector<InputDevice*>& devices, const InputBinding* assetMask,
                          const InputBinding* mapMask) {
    auto passes = [&](const InputBinding& b) {
        return (!assetMask || b.Matches(*assetMask)) && (!mapMask || b.Matches(*mapMask));
    };
    for (BindingState& s : _states) {
        s.controls.clear();
        // Composites wait for the second pass, since their activity depends on that of their
        // parts, which come later in the list.
        if (s.kind == StateKind::Composite)
            continue;
        s.active = passes(_bindings[s.binding]);
        if (!s.active || !s.path)
            continue;
        for (InputDevice* d : devices) {
            for (InputControl* c : s.path->Resolve(*d)) {
                // Composite parts read a float each; plain bindings must give what the
                // action expects.
                bool fits = s.kind == StateKind::Part ? c->ValueType() == InputValueType::Float
                                                      : AcceptsControl(*c);
                if (fits)
                    s.controls.push_back(c);
            }
        }
    }
    // The composite itself carries no groups: it takes part while any of its parts does.
    for (BindingState& s : _states) {
        if (s.kind != StateKind::Composite)
            continue;
        s.active =
            std::any_of(s.parts.begin(), s.parts.end(), [&](int p) { return _states[p].active; });
    }
}

// Bindings that qualify are judged together by EvaluateBest, whereas one with an interaction is
// judged alone.
bool InputAction::UsesDefaultProcessing(const BindingState& state) const {
    return _type != InputActionType::PassThrough && !state.interaction;
}

// Compares pointers only and does not read the control.
bool InputAction::IsBound(const InputControl* control) const {
    for (const BindingState& s : _states) {
        if (s.active &&
            std::find(s.controls.begin(), s.controls.end(), control) != s.controls.end()) {
            return true;
        }
    }
    return false;
}

// Reads the present state of one binding. In a composite, the strongest control of each part fills
// that part's slot, and the strongest overall is named as the cause.
InputAction::Actuation InputAction::Evaluate(int index) const {
    const BindingState& s = _states[index];
    Actuation a;
    a.value = ZeroValue();
    if (s.kind == StateKind::Composite) {
        float parts[Vector2Composite::kPartCount] = {};
        float strongest = 0;
        for (int p : s.parts) {
            const BindingState& part = _states[p];
            if (!part.active)
                continue;
            for (InputControl* c : part.controls) {
                float m = c->Magnitude();
                float& slot = parts[static_cast<int>(part.part)];
                slot = std::max(slot, m);
                if (m > strongest) {
                    strongest = m;
                    a.control = c;
                }
            }
        }
        a.value = InputValue::Vector2(s.compositeDef.Evaluate(parts));
        // The magnitude is that of the combined vector, not of the strongest part, so parts that
        // combine to zero count as no actuation even though a control is named.
        a.magnitude = a.value.Magnitude();
        return a;
    }
    for (InputControl* c : s.controls) {
        float m = c->Magnitude();
        // The first control is taken even at rest, so a binding with controls names one. On a tie
        // the earlier control stays.
        if (!a.control || m > a.magnitude) {
            a.control = c;
            a.magnitude = m;
            a.value = c->Value();
        }
    }
    return a;
}

InputAction::Actuation InputAction::EvaluateBest() const {
    // Several controls at once: the most actuated one speaks for the action.
    Actuation best;
    best.value = ZeroValue();
    for (int i = 0; i < static_cast<int>(_states.size()); ++i) {
        const BindingState& s = _states[i];
        // Parts are counted through their composite, and bindings with an interaction go through
        // ProcessInteraction.
        if (s.kind == StateKind::Part || !s.active || !UsesDefaultProcessing(s))
            continue;
        Actuation a = Evaluate(i);
        // On a tie the control already driving keeps the action, so it does not flip.
        bool keeps = a.magnitude == best.magnitude && a.control && a.control == _activeControl;
        // With two bindings both at 1, the later one replaces the earlier only if its control is
        // already active. At 0 nothing is kept, so a released action names no control.
        if (a.magnitude > best.magnitude || (keeps && a.magnitude > 0))
            best = a;
    }
    return best;
}

// Records a callback without calling any handler. The phase is passed in because the action may
// have moved on by the time the context is used. The start time is read here, so callers set
// _startTime before queuing.
void InputAction::Queue(std::vector<CallbackContext>& out, InputActionPhase phase,
                        const InputValue& value, const InputControl* control, double time) {
    CallbackContext c;
    c.phase = phase;
    c.action = this;
    c.control = control;
    if (control)
        c.controlPath = control->FullPath();
    c.value = value;
    c.time = time;
    c.startTime = _startTime;
    out.push_back(std::move(c));
}

// `index` is a position in _states, and `changed` must not be null on the pass-through route,
// which reads its value. A binding's interaction takes precedence over the action's type.
void InputAction::Process(int index, InputControl* changed, double time,
                          std::vector<CallbackContext>& out) {
    if (!_enabled || index < 0 || index >= static_cast<int>(_states.size()))
        return;
    const BindingState& s = _states[index];
    if (!s.active)
        return;
    if (s.interaction) {
        ProcessInteraction(index, time, out);
        return;
    }
    if (_type != InputActionType::PassThrough) {
        ProcessDefault(time, out);
        return;
    }
    // Pass-through: every change is reported as it comes, from the control that changed
    // (each touch of "touch*/position" speaks for itself).
    InputValue value = changed->Value();
    InputControl* control = changed;
    if (s.kind == StateKind::Composite) {
        Actuation a = Evaluate(index);
        value = a.value;
        if (a.control)
            control = a.control;
    }
    // Reporting leaves the phase at Performed even when the value returns to zero, so the start
    // time remains that of the first report until the action is reset or enabled anew.
    if (_phase == InputActionPhase::Waiting)
        _startTime = time;
    _value = value;
    _activeControl = control;
    _phase = InputActionPhase::Performed;
    Queue(out, InputActionPhase::Performed, value, control, time);
}

// Looks at all default bindings rather than just the one that changed. Releasing one of two held
// keys therefore hands the action to the other instead of canceling it.
void InputAction::ProcessDefault(double time, std::vector<CallbackContext>& out) {
    Actuation a = EvaluateBest();
    bool underWay = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    if (a.magnitude <= 0) {
        if (underWay) {
            const InputControl* last = _activeControl;
            _value = ZeroValue();
            _activeControl = nullptr;
            // The action is already waiting again while the queued context says Canceled, so the
            // next actuation starts it afresh.
            _phase = InputActionPhase::Waiting;
            Queue(out, InputActionPhase::Canceled, _value, last, time);
        }
        return;
    }
    // Must be compared before _value is overwritten below.
    bool changed = !(a.value == _value);
    _value = a.value;
    _activeControl = a.control;
    if (_type == InputActionType::Value) {
        // Readings of 0.3, 0.3, 0.6 and 0 give started and performed, nothing, performed, then
        // canceled.
        if (!underWay) {
            _startTime = time;
            _phase = InputActionPhase::Started;
            Queue(out, InputActionPhase::Started, _value, a.control, time);
            _phase = InputActionPhase::Performed;
            Queue(out, InputActionPhase::Performed, _value, a.control, time);
        } else if (changed) {
            _phase = InputActionPhase::Performed;
            Queue(out, InputActionPhase::Performed, _value, a.control, time);
        }
        return;
    }
    // Button: started on any actuation, performed once per crossing of the press point;
    // dropping below the release point without letting go allows another crossing.
    const float pressPoint = kDefaultPressPoint;
    // The gap keeps a reading that hovers near the press point from performing repeatedly. If the
    // press point were 0.5, release would be 0.375: readings of 0.2, 0.6, 0.4, 0.3 and 0.7 give
    // started, performed, nothing, a silent return to Started, and performed again.
    const float releasePoint = pressPoint * 0.75f;
    if (!underWay) {
        _startTime = time;
        _phase = InputActionPhase::Started;
        Queue(out, InputActionPhase::Started, _value, a.control, time);
    }
    // Tested after the block above rather than as its alternative, so a key that goes from 0 to 1
    // in one reading queues both started and performed.
    if (_phase == InputActionPhase::Started && a.magnitude >= pressPoint) {
        _phase = InputActionPhase::Performed;
        Queue(out, InputActionPhase::Performed, _value, a.control, time);
    } else if (_phase == InputActionPhase::Performed && a.magnitude < releasePoint) {
        _phase = InputActionPhase::Started;
    }
}

// Feeds one binding's magnitude to its interaction and applies the phases it answers with, in
// order; there may be none or several.
void InputAction::ProcessInteraction(int index, double time, std::vector<CallbackContext>& out) {
    // A Value or Button action follows one binding at a time; pass-through actions
    // report every binding.
    if (_type != InputActionType::PassThrough && _driving >= 0 && _driving != index)
        return;
    BindingState& s = _states[index];
    Actuation a = Evaluate(index);
    std::vector<InputActionPhase> phases;
    s.interaction->Process(a.magnitude, phases);
    for (InputActionPhase p : phases) {
        _value = a.value;
        _activeControl = a.control;
        switch (p) {
            case InputActionPhase::Started:
                _startTime = time;
                // From here on other interaction bindings are ignored until this one cancels,
                // unless the action is pass-through.
                _driving = index;
                _phase = InputActionPhase::Started;
                break;
            case InputActionPhase::Performed:
                _phase = InputActionPhase::Performed;
                break;
            case InputActionPhase::Canceled:
                _driving = -1;
                _phase = InputActionPhase::Waiting;
                break;
            default:
                break;
        }
        Queue(out, p, a.value, a.control, time);
    }
}

// Reports controls that are already held, for which no change event would arrive.
void InputAction::ProcessInitialState(double time, std::vector<CallbackContext>& out) {
    if (!_enabled)
        return;
    bool defaultDone = false;
    for (int i = 0; i < static_cast<int>(_states.size()); ++i) {
        const BindingState& s = _states[i];
        if (s.kind == StateKind::Part || !s.active)
            continue;
        if (s.interaction) {
            ProcessInteraction(i, time, out);
        } else if (_type != InputActionType::PassThrough) {
            // One call weighs all default bindings, so further ones need no call of their own.
            if (!defaultDone)
                ProcessDefault(time, out);
            defaultDone = true;
        } else {
            Actuation a = Evaluate(i);
            // Controls at rest are passed over, so a pass-through action does not begin with a
            // report of zero.
            if (a.control && a.magnitude > 0)
                Process(i, a.control, time, out);
        }
    }
}

// Keeps an action under way only while something still supports it, for use after its controls
// have been resolved again. A waiting action has nothing to cancel and is left alone.
void InputAction::Revalidate(double time, std::vector<CallbackContext>& out) {
    if (!_enabled)
        return;
    if (_phase != InputActionPhase::Started && _phase != InputActionPhase::Performed)
        return;
    // With no interaction holding the action and at least one default binding, the default rules
    // can decide: they move it to another held control or cancel it.
    bool defaultDriven = _driving < 0 && _type != InputActionType::PassThrough &&
                         std::any_of(_states.begin(), _states.end(), [&](const BindingState& s) {
                             return s.kind != StateKind::Part && UsesDefaultProcessing(s);
                         });
    if (defaultDriven) {
        ProcessDefault(time, out);
        return;
    }
    if (_activeControl && IsBound(_activeControl))
        return;
    // This control may no longer be bound, but the object must still exist, because Queue reads
    // its path.
    const InputControl* last = _activeControl;
    ResetInteractions();
    _driving = -1;
    _activeControl = nullptr;
    if (_type != InputActionType::PassThrough)
        _value = ZeroValue();
    _phase = InputActionPhase::Waiting;
    // For a pass-through action the canceled callback carries the last value, which was not zeroed
    // above.
    Queue(out, InputActionPhase::Canceled, _value, last, time);
}

// Puts the action to rest without queuing a canceled callback. A disabled action keeps its phase,
// so this cannot make it look enabled.
void InputAction::ResetSilently() {
    ResetInteractions();
    _driving = -1;
    _activeControl = nullptr;
    if (_type != InputActionType::PassThrough)
        _value = ZeroValue();
    if (_enabled)
        _phase = InputActionPhase::Waiting;
}

// Each binding's interaction remembers its own press, and a leftover one would carry over into the
// next actuation.
void InputAction::ResetInteractions() {
    for (BindingState& s : _states) {
        if (s.interaction)
            s.interaction->Reset();
    }
}

void InputAction::Emit(const CallbackContext& context) {
    // Chosen by the phase in the context, not the action's current one, which can differ: a button
    // press may queue started and performed before either is emitted.
    switch (context.phase) {
        case InputActionPhase::Started:
            started.Invoke(context);
            break;
        case InputActionPhase::Performed:
            performed.Invoke(context);
            break;
        case InputActionPhase::Canceled:
            canceled.Invoke(context);
            break;
        default:
            break;
    }
}

}  // namespace engine::input
