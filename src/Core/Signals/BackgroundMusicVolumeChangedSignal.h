#pragma once

namespace Core::Signals {

/// The music volume setting changed; carries the new volume.
class BackgroundMusicVolumeChangedSignal {
public:
    explicit BackgroundMusicVolumeChangedSignal(float value) : _value(value) {}
    float Value() const { return _value; }

private:
    float _value;
};

}  // namespace Core::Signals
