#pragma once
// Declares the game's signals on the project scope's signal bus.

namespace engine::di {
class Container;
class SignalBus;
}  // namespace engine::di

namespace VornFramework::Installers {

class SignalInstaller {
public:
    /// Declares the game's signals on `signalBus`: the twenty of the catalogue, framework signals
    /// first, then the language change. Called once, by the project installer.
    static void Install(engine::di::SignalBus& signalBus);

    /// Registers the project scope's signal bus in `container` as a single, with every signal
    /// declared when the scope builds it. Called once, by the project installer.
    static void Install(engine::di::Container& container);
};

}  // namespace VornFramework::Installers
