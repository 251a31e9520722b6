#pragma once
// The per-request state managers of the gameplay scene's actors: every actor that asks gets a
// fresh machine of its own, driven by the project's one updater.
namespace engine::di {
class Container;
}

namespace VornFramework::Installers {

/// Binds each actor machine per request in `container` (the gameplay scene's scope, or a
/// test's).
void InstallGameplayStateManagers(engine::di::Container& container);

}  // namespace VornFramework::Installers
