#pragma once

namespace VornFramework::Signals {

/// A wave starts; carries its number, counted from 1.
class InitializeWaveModeSignal {
public:
    explicit InitializeWaveModeSignal(int wave) : _wave(wave) {}
    int Wave() const { return _wave; }

private:
    int _wave;
};

}  // namespace VornFramework::Signals
