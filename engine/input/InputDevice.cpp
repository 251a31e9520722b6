#include "engine/input/InputDevice.h"

#include <algorithm>

namespace engine::input {

InputDevice::InputDevice(std::string layout, std::vector<std::string> baseLayouts,
                         std::int64_t sourceId)
    : _layout(std::move(layout)),
      _baseLayouts(std::move(baseLayouts)),
      _name(_layout),
      _sourceId(sourceId) {}

InputDevice::~InputDevice() = default;

bool InputDevice::IsOfLayout(std::string_view layout) const {
    if (EqualsIgnoreCase(layout, _layout))
        return true;
    return std::any_of(_baseLayouts.begin(), _baseLayouts.end(),
                       [&](const std::string& l) { return EqualsIgnoreCase(l, layout); });
}

InputControl* InputDevice::FindControl(std::string_view path) const {
    for (auto& c : _controls) {
        if (EqualsIgnoreCase(c->Path(), path))
            return c.get();
    }
    return nullptr;
}

void InputDevice::BeginFrame(ChangedControls&) {}
void InputDevice::ReleaseAll(ChangedControls&) {}

InputControl& InputDevice::AddButton(std::string path, std::vector<std::string> usages,
                                     std::string layout) {
    _controls.push_back(std::make_unique<InputControl>(*this, std::move(path), std::move(layout),
                                                       InputValueType::Float, std::move(usages)));
    return *_controls.back();
}

InputControl& InputDevice::AddAxis(std::string path) {
    _controls.push_back(
        std::make_unique<InputControl>(*this, std::move(path), "Axis", InputValueType::Float));
    return *_controls.back();
}

InputControl& InputDevice::AddVector2(std::string path, std::string layout, bool directions) {
    _controls.push_back(
        std::make_unique<InputControl>(*this, path, std::move(layout), InputValueType::Vector2));
    InputControl& vector = *_controls.back();
    AddAxis(path + "/x");
    AddAxis(path + "/y");
    if (directions) {
        for (const char* d : {"/up", "/down", "/left", "/right"}) AddButton(path + d);
    }
    return vector;
}

void InputDevice::SetFloat(InputControl& control, float value, ChangedControls& changed) {
    if (control.Set(InputValue::Float(value)))
        changed.push_back(&control);
}

void InputDevice::SetVector2(InputControl& control, Vec2 value, ChangedControls& changed) {
    if (!control.Set(InputValue::Vector2(value)))
        return;
    changed.push_back(&control);
    const std::string& p = control.Path();
    auto part = [&](const char* name, float v) {
        if (InputControl* c = FindControl(p + name))
            SetFloat(*c, v, changed);
    };
    part("/x", value.x);
    part("/y", value.y);
    part("/up", std::max(0.0f, value.y));
    part("/down", std::max(0.0f, -value.y));
    part("/left", std::max(0.0f, -value.x));
    part("/right", std::max(0.0f, value.x));
}

}  // namespace engine::input
