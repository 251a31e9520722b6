#include "engine/input/InputSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/Joystick.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace engine::input {

InputSystem::InputSystem() {
    AddDevice(std::make_unique<Mouse>());
    AddDevice(std::make_unique<Keyboard>());
}

InputSystem::~InputSystem() {
    for (InputActionAsset* a : _assets) {
        for (InputAction* action : a->Actions()) action->ResetSilently();
        a->_system = nullptr;
    }
    // Handles are only ours to close while SDL still runs; SDL_Quit closes the rest.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        for (auto& [id, c] : _openGamepads) SDL_GameControllerClose(c);
    }
    if (SDL_WasInit(SDL_INIT_JOYSTICK)) {
        for (auto& [id, j] : _openJoysticks) SDL_JoystickClose(j);
    }
}

void InputSystem::SetScreenSize(int width, int height) {
    _screen.width = std::max(0, width);
    _screen.height = std::max(0, height);
}

void InputSystem::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
        case SDL_JOYAXISMOTION:
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
        case SDL_JOYHATMOTION:
            _queue.push_back(event);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                _queue.push_back(event);
            }
            break;
        default:
            break;
    }
}

void InputSystem::Update(double time) {
    if (_updating) {
        log::Error("Input: Update was called from an input callback; ignored");
        return;
    }
    _updating = true;
    _time = time;

    ChangedControls changed;
    for (size_t i = 0; i < _devices.size(); ++i) {
        changed.clear();
        _devices[i]->BeginFrame(changed);
        ProcessChanges(changed);
    }

    if (!_initialChecks.empty()) {
        auto checks = std::move(_initialChecks);
        _initialChecks.clear();
        std::vector<Pending> pending;
        std::vector<CallbackContext> contexts;
        for (auto& [serial, action] : checks) {
            if (!AssetBySerial(serial))
                continue;
            contexts.clear();
            action->ProcessInitialState(_time, contexts);
            Collect(serial, contexts, pending);
        }
        Dispatch(pending);
    }

    // Events handed in by callbacks wait for the next update.
    auto events = std::move(_queue);
    _queue.clear();
    for (const SDL_Event& e : events) ApplyEvent(e);

    _updating = false;
    _removedDevices.clear();
}

InputDevice* InputSystem::DeviceFor(const char* layout, std::int64_t sourceId) const {
    for (auto& d : _devices) {
        if (EqualsIgnoreCase(d->Layout(), layout) && (sourceId < 0 || d->SourceId() == sourceId)) {
            return d.get();
        }
    }
    return nullptr;
}

void InputSystem::ApplyEvent(const SDL_Event& e) {
    ChangedControls changed;
    InputDevice* device = nullptr;
    switch (e.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            device = DeviceFor("Mouse", -1);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            device = DeviceFor("Keyboard", -1);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID)
                return;
            device = DeviceFor("Touchscreen", e.tfinger.touchId);
            if (!device && e.type == SDL_FINGERDOWN) {
                device = &AddDevice(std::make_unique<Touchscreen>(e.tfinger.touchId));
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (!_scriptedDevices)
                OnGamepadAdded(e.cdevice.which);
            else if (!DeviceFor("Gamepad", e.cdevice.which))
                AddDevice(std::make_unique<Gamepad>(e.cdevice.which));
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            RemoveBySource("Gamepad", e.cdevice.which);
            return;
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            SDL_JoystickID which =
                e.type == SDL_CONTROLLERAXISMOTION ? e.caxis.which : e.cbutton.which;
            device = DeviceFor("Gamepad", which);
            // Without SDL's controller subsystem the events are scripted: the first one
            // brings its gamepad. With it, gamepads come only through their added event,
            // so late events of an unplugged one make no ghost.
            if (!device && (_scriptedDevices || !SDL_WasInit(SDL_INIT_GAMECONTROLLER))) {
                device = &AddDevice(std::make_unique<Gamepad>(which));
            }
            break;
        }
        case SDL_JOYDEVICEADDED:
            if (!_scriptedDevices)
                OnJoystickAdded(e.jdevice.which);
            else if (!DeviceFor("Joystick", e.jdevice.which) &&
                     !DeviceFor("Gamepad", e.jdevice.which))
                AddDevice(std::make_unique<Joystick>(e.jdevice.which));
            return;
        case SDL_JOYDEVICEREMOVED:
            RemoveBySource("Joystick", e.jdevice.which);
            return;
        case SDL_JOYAXISMOTION:
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
        case SDL_JOYHATMOTION: {
            SDL_JoystickID which = e.type == SDL_JOYAXISMOTION  ? e.jaxis.which
                                   : e.type == SDL_JOYHATMOTION ? e.jhat.which
                                                                : e.jbutton.which;
            // A gamepad's raw joystick events repeat what its controller events said.
            if (DeviceFor("Gamepad", which))
                return;
            device = DeviceFor("Joystick", which);
            if (!device && (_scriptedDevices || !SDL_WasInit(SDL_INIT_JOYSTICK))) {
                device = &AddDevice(std::make_unique<Joystick>(which));
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                SetScreenSize(e.window.data1, e.window.data2);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Releases happening while we are away never reach us: let go of
                // everything now rather than keep keys and buttons stuck.
                for (size_t i = 0; i < _devices.size(); ++i) {
                    changed.clear();
                    _devices[i]->ReleaseAll(changed);
                    ProcessChanges(changed);
                }
            }
            return;
        default:
            return;
    }
    if (!device)
        return;
    bool pointer = e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN ||
                   e.type == SDL_MOUSEBUTTONUP || e.type == SDL_FINGERDOWN ||
                   e.type == SDL_FINGERUP || e.type == SDL_FINGERMOTION;
    if (pointer && _screen.height == 0)
        log::WarningOnce("Input: pointer input before the screen size is known; positions are off");
    device->ApplyEvent(e, _screen, changed);
    ProcessChanges(changed);
}

void InputSystem::OnGamepadAdded(int deviceIndex) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        log::Warning("Input: cannot open gamepad {0}: {1}", deviceIndex, SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (_openGamepads.count(id)) {
        // Opened twice (SDL counts references); keep one.
        SDL_GameControllerClose(controller);
        return;
    }
    _openGamepads[id] = controller;
    // A joystick device made for it before SDL knew it as a gamepad gives way.
    RemoveBySource("Joystick", id);
    if (!DeviceFor("Gamepad", id))
        AddDevice(std::make_unique<Gamepad>(id));
}

void InputSystem::OnJoystickAdded(int deviceIndex) {
    if (!SDL_WasInit(SDL_INIT_JOYSTICK))
        return;
    // Gamepads arrive through their own added event.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_IsGameController(deviceIndex))
        return;
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (!joystick) {
        log::Warning("Input: cannot open joystick {0}: {1}", deviceIndex, SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    if (_openJoysticks.count(id)) {
        SDL_JoystickClose(joystick);
        return;
    }
    _openJoysticks[id] = joystick;
    if (!DeviceFor("Joystick", id))
        AddDevice(std::make_unique<Joystick>(id));
}

void InputSystem::RemoveBySource(const char* layout, std::int64_t sourceId) {
    if (InputDevice* d = DeviceFor(layout, sourceId))
        RemoveDevice(*d);
    if (EqualsIgnoreCase(layout, "Gamepad")) {
        auto it = _openGamepads.find(sourceId);
        if (it != _openGamepads.end()) {
            if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
                SDL_GameControllerClose(it->second);
            _openGamepads.erase(it);
        }
    } else {
        auto it = _openJoysticks.find(sourceId);
        if (it != _openJoysticks.end()) {
            if (SDL_WasInit(SDL_INIT_JOYSTICK))
                SDL_JoystickClose(it->second);
            _openJoysticks.erase(it);
        }
    }
}

InputDevice& InputSystem::AddDevice(std::unique_ptr<InputDevice> device) {
    InputDevice& d = *device;
    d._id = _nextDeviceId++;
    int sameLayout = static_cast<int>(std::count_if(_devices.begin(), _devices.end(), [&](auto& o) {
        return EqualsIgnoreCase(o->Layout(), d.Layout());
    }));
    d._name = sameLayout == 0 ? d.Layout() : d.Layout() + std::to_string(sameLayout);
    // Keep names unique even after removals left gaps.
    while (std::any_of(_devices.begin(), _devices.end(),
                       [&](auto& o) { return EqualsIgnoreCase(o->Name(), d._name); })) {
        d._name = d.Layout() + std::to_string(++sameLayout);
    }
    _devices.push_back(std::move(device));
    ResolveAll();
    return d;
}

void InputSystem::RemoveDevice(InputDevice& device) {
    auto it =
        std::find_if(_devices.begin(), _devices.end(), [&](auto& d) { return d.get() == &device; });
    if (it == _devices.end())
        return;
    std::unique_ptr<InputDevice> removed = std::move(*it);
    _devices.erase(it);
    // No asset or map may keep pointing at it.
    auto scrub = [&](std::optional<std::vector<InputDevice*>>& list) {
        if (list)
            list->erase(std::remove(list->begin(), list->end(), &device), list->end());
    };
    for (InputActionAsset* a : _assets) {
        scrub(a->_devices);
        for (auto& m : a->_maps) scrub(m->_devices);
    }
    // The device lives on until the cancel callbacks (which name its controls) are done.
    ResolveAll();
    Revalidate();
    // Callbacks further up the stack may still hold its controls.
    if (_updating || _dispatchDepth > 0)
        _removedDevices.push_back(std::move(removed));
}

std::vector<InputDevice*> InputSystem::Devices() const {
    std::vector<InputDevice*> out;
    for (auto& d : _devices) out.push_back(d.get());
    return out;
}

InputDevice* InputSystem::FindDevice(std::string_view nameOrLayout) const {
    for (auto& d : _devices) {
        if (EqualsIgnoreCase(d->Name(), nameOrLayout))
            return d.get();
    }
    for (auto& d : _devices) {
        if (d->IsOfLayout(nameOrLayout))
            return d.get();
    }
    return nullptr;
}

void InputSystem::AddAsset(InputActionAsset& asset) {
    if (asset._system == this)
        return;
    if (asset._system)
        asset._system->RemoveAsset(asset);
    asset._system = this;
    asset._serial = _nextSerial++;
    _assets.push_back(&asset);
    ResolveAll();
    for (InputAction* a : asset.Actions()) {
        if (a->IsEnabled() && a->InitialStateCheck())
            _initialChecks.emplace_back(asset._serial, a);
    }
}

void InputSystem::RemoveAsset(InputActionAsset& asset) {
    auto it = std::find(_assets.begin(), _assets.end(), &asset);
    if (it == _assets.end())
        return;
    _assets.erase(it);
    for (InputAction* a : asset.Actions()) a->ResetSilently();
    asset._system = nullptr;
    asset._serial = 0;
    _indexDirty = true;
}

InputActionAsset* InputSystem::AssetBySerial(std::uint64_t serial) const {
    for (InputActionAsset* a : _assets) {
        if (a->_serial == serial)
            return a;
    }
    return nullptr;
}

void InputSystem::OnActionEnabled(InputAction& action) {
    _indexDirty = true;
    if (action.InitialStateCheck()) {
        _initialChecks.emplace_back(action.ActionMap().Asset()._serial, &action);
    }
}

void InputSystem::OnActionDisabled(InputAction&) {
    _indexDirty = true;
}

void InputSystem::ResolveAll() {
    std::vector<InputDevice*> all = Devices();
    for (InputActionAsset* asset : _assets) {
        const InputBinding* assetMask = asset->_bindingMask ? &*asset->_bindingMask : nullptr;
        for (auto& map : asset->_maps) {
            const InputBinding* mapMask = map->_bindingMask ? &*map->_bindingMask : nullptr;
            const std::vector<InputDevice*>& devices = map->_devices     ? *map->_devices
                                                       : asset->_devices ? *asset->_devices
                                                                         : all;
            for (auto& action : map->_actions) action->Resolve(devices, assetMask, mapMask);
        }
    }
    _indexDirty = true;
}

void InputSystem::Rebind() {
    ResolveAll();
    Revalidate();
}

void InputSystem::Revalidate() {
    std::vector<Pending> pending;
    std::vector<CallbackContext> contexts;
    for (InputActionAsset* asset : _assets) {
        for (InputAction* a : asset->Actions()) {
            contexts.clear();
            a->Revalidate(_time, contexts);
            Collect(asset->_serial, contexts, pending);
        }
    }
    Dispatch(pending);
}

void InputSystem::RebuildIndex() {
    _index.clear();
    for (InputActionAsset* asset : _assets) {
        for (InputAction* a : asset->Actions()) {
            if (!a->IsEnabled())
                continue;
            for (int i = 0; i < static_cast<int>(a->_states.size()); ++i) {
                const InputAction::BindingState& s = a->_states[i];
                if (!s.active || s.kind == InputAction::StateKind::Composite)
                    continue;
                // A part's change is the composite's change.
                int target = s.kind == InputAction::StateKind::Part ? s.composite : i;
                for (InputControl* c : s.controls) {
                    auto& hits = _index[c];
                    bool known = std::any_of(hits.begin(), hits.end(), [&](const Hit& h) {
                        return h.action == a && h.state == target;
                    });
                    if (!known)
                        hits.push_back({a, target, asset->_serial});
                }
            }
        }
    }
    _indexDirty = false;
}

void InputSystem::ProcessChanges(const ChangedControls& changed) {
    if (changed.empty())
        return;
    if (_indexDirty)
        RebuildIndex();
    struct Work {
        Hit hit;
        InputControl* control;
    };
    std::vector<Work> work;
    for (InputControl* c : changed) {
        auto it = _index.find(c);
        if (it == _index.end())
            continue;
        for (const Hit& h : it->second) {
            // One event may move several parts of one composite, or one control twice:
            // the binding looks once. Plain bindings look per control, as each control of
            // "touch*/position" has its own value.
            bool composite = h.action->_states[h.state].kind == InputAction::StateKind::Composite;
            bool seen = std::any_of(work.begin(), work.end(), [&](const Work& w) {
                return w.hit.action == h.action && w.hit.state == h.state &&
                       (composite || w.control == c);
            });
            if (!seen)
                work.push_back({h, c});
        }
    }
    // Every action takes in the event before any callback runs, so a callback reads the
    // new values of the other actions too (a press handler reads the new position).
    std::vector<Pending> pending;
    std::vector<CallbackContext> contexts;
    for (const Work& w : work) {
        contexts.clear();
        w.hit.action->Process(w.hit.state, w.control, _time, contexts);
        Collect(w.hit.serial, contexts, pending);
    }
    Dispatch(pending);
}

void InputSystem::Collect(std::uint64_t serial, std::vector<CallbackContext>& contexts,
                          std::vector<Pending>& pending) {
    for (CallbackContext& c : contexts) pending.push_back({serial, std::move(c)});
}

void InputSystem::EmitDirect(InputAction& action, const CallbackContext& context) {
    ++_dispatchDepth;
    action.Emit(context);
    --_dispatchDepth;
    if (_dispatchDepth == 0 && !_updating)
        _removedDevices.clear();
}

void InputSystem::Dispatch(std::vector<Pending>& pending) {
    if (pending.empty())
        return;
    ++_dispatchDepth;
    for (Pending& p : pending) {
        // A callback may have destroyed the asset or disabled the action meanwhile; the
        // serial tells without touching a destroyed action.
        if (!AssetBySerial(p.serial))
            continue;
        InputAction* action = p.context.action;
        if (!action->IsEnabled())
            continue;
        action->Emit(p.context);
    }
    --_dispatchDepth;
    if (_dispatchDepth == 0 && !_updating)
        _removedDevices.clear();
}

}  // namespace engine::input
