#pragma once
// The input system: keeps the devices, feeds them SDL events, and runs the actions of the
// assets added to it.
#include <SDL2/SDL_events.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/CallbackContext.h"
#include "engine/input/InputDevice.h"

namespace engine::input {

class InputAction;
class InputActionAsset;
class InputControl;

/// Owns the input devices and drives the actions. It starts with a mouse and a keyboard;
/// a touchscreen appears with its first touch, gamepads and joysticks when SDL reports
/// them (or, when SDL's joystick subsystems are not running, as scripted input, with
/// their first event). Device state comes only from the events handed in, so scripted
/// and recorded input behaves like the real thing.
///
/// Per frame: hand in every SDL event with HandleEvent, then call Update once with the
/// frame time; action callbacks are raised from Update.
class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// The window size in pixels, for pointer positions (y up from the lower edge) and for
    /// touches (which SDL gives as fractions of the window). Call it at start; window
    /// size events keep it up to date afterwards.
    void SetScreenSize(int width, int height);
    const ScreenSpace& Screen() const { return _screen; }

    /// Gamepads and joysticks come from scripted input, not from SDL: an added event names the
    /// instance number of a device that exists only in the script (none is opened), and the
    /// first event of one the script never added brings it too. Off by default.
    void SetScriptedDevices(bool scripted) { _scriptedDevices = scripted; }

    /// Queues an event for the next Update. Events the input system has no use for are
    /// ignored.
    void HandleEvent(const SDL_Event& event);
    /// Runs one input update at frame time `time` (seconds): per-frame values reset, the
    /// initial state checks of newly enabled actions, then the queued events in order,
    /// each followed by the callbacks it caused. Not reentrant: a call from a callback is
    /// refused.
    void Update(double time);
    /// The frame time of the current or last update.
    double Time() const { return _time; }

    /// Adds a device (a test's or a custom one) and rebinds the actions.
    InputDevice& AddDevice(std::unique_ptr<InputDevice> device);
    /// Removes a device: actions it drove are canceled, the bindings are resolved again.
    /// Inside an update the device itself is destroyed when the update ends.
    void RemoveDevice(InputDevice& device);
    std::vector<InputDevice*> Devices() const;
    /// The device with that name, or else the first of that layout; null if none.
    InputDevice* FindDevice(std::string_view nameOrLayout) const;
    /// The first device of type T, or null.
    template <class T>
    T* GetDevice() const {
        for (auto& d : _devices) {
            if (auto* t = dynamic_cast<T*>(d.get()))
                return t;
        }
        return nullptr;
    }

    /// Lets the asset's enabled actions receive input. The asset leaves again when it is
    /// destroyed or removed.
    void AddAsset(InputActionAsset& asset);
    /// Takes the asset out without callbacks; actions under way simply stop.
    void RemoveAsset(InputActionAsset& asset);

private:
    friend class InputAction;
    friend class InputActionMap;
    friend class InputActionAsset;

    struct Hit {
        InputAction* action;
        int state;
        std::uint64_t serial;
    };
    struct Pending {
        std::uint64_t serial;
        CallbackContext context;
    };

    // Called by actions, maps and assets.
    void OnActionEnabled(InputAction& action);
    void OnActionDisabled(InputAction& action);
    /// Resolves every binding again and cancels what lost its control; raises those
    /// callbacks at once.
    void Rebind();
    /// Raises one callback right away (a disable's cancel), guarding device removal.
    void EmitDirect(InputAction& action, const CallbackContext& context);

    void ApplyEvent(const SDL_Event& event);
    InputDevice* DeviceFor(const char* layout, std::int64_t sourceId) const;
    void OnGamepadAdded(int deviceIndex);
    void OnJoystickAdded(int deviceIndex);
    void RemoveBySource(const char* layout, std::int64_t sourceId);
    void ResolveAll();
    void RebuildIndex();
    void ProcessChanges(const ChangedControls& changed);
    void Revalidate();
    void Dispatch(std::vector<Pending>& pending);
    void Collect(std::uint64_t serial, std::vector<CallbackContext>& contexts,
                 std::vector<Pending>& pending);
    InputActionAsset* AssetBySerial(std::uint64_t serial) const;

    ScreenSpace _screen;
    std::vector<std::unique_ptr<InputDevice>> _devices;
    std::vector<std::unique_ptr<InputDevice>> _removedDevices;
    int _nextDeviceId = 1;
    std::vector<InputActionAsset*> _assets;
    std::uint64_t _nextSerial = 1;
    std::vector<SDL_Event> _queue;
    std::vector<std::pair<std::uint64_t, InputAction*>> _initialChecks;
    std::unordered_map<const InputControl*, std::vector<Hit>> _index;
    bool _indexDirty = true;
    bool _updating = false;
    bool _scriptedDevices = false;
    int _dispatchDepth = 0;
    double _time = 0;
    std::unordered_map<std::int64_t, SDL_GameController*> _openGamepads;
    std::unordered_map<std::int64_t, SDL_Joystick*> _openJoysticks;
};

}  // namespace engine::input
