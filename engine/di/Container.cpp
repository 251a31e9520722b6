#include "engine/di/Container.h"

namespace engine::di {

Container::~Container() {
    Dispose();
    // Singles go in reverse order of registration, so a late one may still use an early one.
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
        if (it->release)
            it->release();
}

void Container::Build() {
    if (_built)
        return;
    _built = true;
    // Registration order: singles are made, instances are given their collaborators.
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].build)
            _entries[i].build();
        if (_entries[i].inject)
            _entries[i].inject();
    }
}

void Container::Initialize() {
    Build();
    if (_initialized)
        return;
    _initialized = true;
    auto hooks = _initializables;
    for (auto& h : hooks) h();
}

void Container::Dispose() {
    if (_disposed || !_built) {
        _disposed = true;
        return;
    }
    _disposed = true;
    // The singles stay alive until the container goes: the scope's objects may still use
    // them while they are torn down after the dispose hooks.
    auto hooks = _disposables;
    for (auto& h : hooks) h();
}

}  // namespace engine::di
