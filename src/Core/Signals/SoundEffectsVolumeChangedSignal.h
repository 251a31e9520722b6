#pragma once

namespace Core::Signals {

/// The sound effects volume setting changed; carries the new volume.
class SoundEffectsVolumeChangedSignal {
public:
    explicit SoundEffectsVolumeChangedSignal(float value) : _value(value) {}
    float Value() const { return _value; }

private:
    float _value;
};

}  // namespace Core::Signals
