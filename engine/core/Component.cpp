#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const {
    return _gameObject->transform();
}
Scene& Component::scene() const {
    return _gameObject->scene();
}
Runtime& Component::runtime() const {
    return *_runtime;
}
const FrameTime& Component::Time() const {
    return _runtime->time();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (!_created || _destroyed)
        return;
    if (enabled && _gameObject->activeInHierarchy() && !_enableCalled) {
        _enableCalled = true;
        runtime().Track(*this);
        OnEnable();
    } else if (!enabled && _enableCalled) {
        _enableCalled = false;
        runtime().Untrack(*this);
        OnDisable();
    }
}

}  // namespace engine
