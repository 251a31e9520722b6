/*
 * Builds controls and stores their values. The path is split once, at construction, so that path
 * matching can compare it segment by segment, and the setter tells its caller whether the value
 * changed.
 */
#include "engine/input/InputControl.h"

#include <algorithm>

#include "engine/input/InputDevice.h"

namespace engine::input {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test must come first, since std::equal reads as many characters of `b` as `a` has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

InputControl::InputControl(InputDevice& device, std::string path, std::string layout,
                           InputValueType valueType, std::vector<std::string> usages)
    : _device(device),
      _path(std::move(path)),
      _layout(std::move(layout)),
      _valueType(valueType),
      _usages(std::move(usages)),
      _value(InputValue::Zero(valueType)) {
    // The bound includes size() so that an empty path still gives one empty segment;
    // "leftStick/up" gives two.
    size_t start = 0;
    while (start <= _path.size()) {
        size_t slash = _path.find('/', start);
        if (slash == std::string::npos)
            slash = _path.size();
        _segments.push_back(_path.substr(start, slash - start));
        start = slash + 1;
    }
}

std::string InputControl::FullPath() const {
    return "/" + _device.Name() + "/" + _path;
}

bool InputControl::HasUsage(std::string_view usage) const {
    return std::any_of(_usages.begin(), _usages.end(),
                       [&](const std::string& u) { return EqualsIgnoreCase(u, usage); });
}

bool InputControl::Set(const InputValue& value) {
    InputValue v = value;
    // The control's own type replaces the incoming one before comparing, so the stored type stays
    // fixed.
    v.type = _valueType;
    if (v == _value)
        return false;
    _value = v;
    return true;
}

}  // namespace engine::input
