#pragma once

namespace VornFramework::Signals {

/// Asks the application to change to its gameplay mode. `Level` is carried along but every
/// sender passes 0 and nothing reads it.
class OpenGameplaySignal {
public:
    OpenGameplaySignal() : OpenGameplaySignal(0) {}
    explicit OpenGameplaySignal(int level) : _level(level) {}
    int Level() const { return _level; }

private:
    int _level;
};

}  // namespace VornFramework::Signals
