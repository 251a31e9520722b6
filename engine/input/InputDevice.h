#pragma once
// A source of input: a set of controls whose values are kept from the events the device
// is given, never read from the platform's global state.
#include <SDL2/SDL_events.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputControl.h"

namespace engine::input {

/// The window the pointer devices report in. Positions are window pixels with the origin
/// at the lower-left corner and y up, like the world; SDL's are top-left and y down.
struct ScreenSpace {
    int width = 0;
    int height = 0;
    /// From SDL window pixels (origin top-left).
    Vec2 FromWindow(float x, float y) const { return {x, static_cast<float>(height) - y}; }
    /// From SDL's normalised touch coordinates (0..1, origin top-left).
    Vec2 FromNormalized(float x, float y) const {
        return {x * static_cast<float>(width), (1.0f - y) * static_cast<float>(height)};
    }
};

/// Base of every device. A device has a layout ("Mouse") and the layouts it is also known
/// by ("Pointer"); bindings and control schemes address devices by these names.
class InputDevice {
public:
    virtual ~InputDevice();
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    const std::string& Layout() const { return _layout; }
    /// True for the device's own layout and for its base layouts, ignoring case.
    bool IsOfLayout(std::string_view layout) const;
    /// Unique among the devices of one input system: the layout, with a number after the
    /// first device of a layout ("Gamepad", "Gamepad1").
    const std::string& Name() const { return _name; }
    /// Unique id within the input system; 0 until the device is added to one.
    int Id() const { return _id; }
    /// The platform's id of the device (joystick instance, touch device), or -1.
    std::int64_t SourceId() const { return _sourceId; }

    const std::vector<std::unique_ptr<InputControl>>& Controls() const { return _controls; }
    /// The control at a path relative to the device ("leftStick/up"), ignoring case.
    InputControl* FindControl(std::string_view path) const;

    /// Applies one platform event addressed to this device and lists the controls that
    /// changed. Called by the input system during its update.
    virtual void ApplyEvent(const SDL_Event& event, const ScreenSpace& screen,
                            ChangedControls& changed) = 0;
    /// Called at the start of every input update: per-frame values (deltas, scrolling)
    /// go back to zero.
    virtual void BeginFrame(ChangedControls& changed);
    /// Releases everything that is held (the window lost focus, so no release will come).
    virtual void ReleaseAll(ChangedControls& changed);

protected:
    InputDevice(std::string layout, std::vector<std::string> baseLayouts,
                std::int64_t sourceId = -1);

    InputControl& AddButton(std::string path, std::vector<std::string> usages = {},
                            std::string layout = "Button");
    InputControl& AddAxis(std::string path);
    /// A vector control with its "x" and "y" axes; with `directions`, also the half-axes
    /// "up", "down", "left" and "right" as buttons (sticks and pads).
    InputControl& AddVector2(std::string path, std::string layout = "Vector2",
                             bool directions = false);

    void SetFloat(InputControl& control, float value, ChangedControls& changed);
    /// Sets a vector control and the axes and half-axes added with it.
    void SetVector2(InputControl& control, Vec2 value, ChangedControls& changed);

private:
    friend class InputSystem;

    std::string _layout;
    std::vector<std::string> _baseLayouts;
    std::string _name;
    int _id = 0;
    std::int64_t _sourceId = -1;
    std::vector<std::unique_ptr<InputControl>> _controls;
};

}  // namespace engine::input
