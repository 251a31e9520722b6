#pragma once

namespace Core::Signals {

/// Asks the game state store to save; `Persist` also writes the save file at once.
class SaveGameSignal {
public:
    /// Saves and writes the file.
    SaveGameSignal() : SaveGameSignal(true) {}
    explicit SaveGameSignal(bool persist) : _persist(persist) {}
    bool Persist() const { return _persist; }

private:
    bool _persist;
};

}  // namespace Core::Signals
