#pragma once
// The per-request state managers of the gameplay scene: every actor that asks, and the
// session's driver, gets a fresh machine of its own, driven by the project's one updater.
namespace engine::di {
class Container;
}

namespace VornFramework::Installers {

/// Binds each machine per request in `container` (the gameplay scene's scope, or a
/// test's).
void InstallGameplayStateManagers(engine::di::Container& container);

}  // namespace VornFramework::Installers
