#pragma once

namespace Core::Signals {

/// The hide-interface setting changed; carries the new setting.
class HideUIChangedSignal {
public:
    explicit HideUIChangedSignal(bool value) : _value(value) {}
    bool Value() const { return _value; }

private:
    bool _value;
};

}  // namespace Core::Signals
