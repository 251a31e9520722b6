#pragma once
// Keeps one pool of clones per template object: clones are made through the content loader
// (so their components get their collaborators from this scene's scope), handed out placed
// and active, and taken back inactive under the root object.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Managers/Pooling/ObjectPool.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"

namespace engine::content {
class SceneLoader;
}

namespace Core::Managers::Pooling {

/// A pool manager component. The project scope holds one; the gameplay scene holds one of
/// each subclass. Pools only grow: clones end with the scene that holds them. A clone that
/// is destroyed instead (by its user, or with the object it waits under) leaves its pool, so
/// no pool holds a clone that is gone.
class ObjectPoolManager : public engine::Component {
public:
    using Pool = ObjectPool<engine::GameObject*>;

    /// Editor: print the pools' use after every frame in which they changed.
    bool logStatus = false;
    /// Editor: where idle clones wait (may be empty, or destroyed since: they stay at the
    /// scene's roots).
    engine::GameObject* rootObject = nullptr;

    void Fields(engine::content::FieldVisitor& v) {
        v.Field("logStatus", logStatus);
        v.Field("rootObject", rootObject);
    }

    /// Container hook: the loader that clones templates into this manager's scene.
    void Construct(engine::content::SceneLoader& sceneLoader);

    /// Makes the template's pool with `size` idle clones, unless it has one (which is left
    /// as it is, not grown).
    void WarmPool(const engine::content::TemplateRef& templ, int size);

    /// Hands out a clone of `templ` at the world origin, unrotated; null (and an error in the
    /// log) when the template cannot be cloned.
    engine::GameObject* SpawnObject(const engine::content::TemplateRef& templ);
    /// Hands out a clone at `position` (world), then turned to `rotation` (world Euler degrees).
    engine::GameObject* SpawnObject(const engine::content::TemplateRef& templ,
                                    engine::Vec3 position, engine::Vec3 rotation);
    /// Hands out a clone moved under `parent` (null: the scene's roots), keeping its world
    /// placement when `worldPositionStays`, else its local values.
    engine::GameObject* SpawnObject(const engine::content::TemplateRef& templ,
                                    engine::GameObject* parent, bool worldPositionStays);
    /// Hands out a clone placed at `position` (world), unrotated, then moved under `parent`.
    engine::GameObject* SpawnObject(const engine::content::TemplateRef& templ,
                                    engine::GameObject* parent, engine::Vec3 position,
                                    bool worldPositionStays);

    /// The typed forms: the clone's component of type T (null if it has none).
    template <class T>
    T* SpawnObject(const engine::content::TemplateRef& templ) {
        return ComponentOf<T>(SpawnObject(templ));
    }
    template <class T>
    T* SpawnObject(const engine::content::TemplateRef& templ, engine::Vec3 position,
                   engine::Vec3 rotation) {
        return ComponentOf<T>(SpawnObject(templ, position, rotation));
    }
    template <class T>
    T* SpawnObject(const engine::content::TemplateRef& templ, engine::GameObject* parent,
                   bool worldPositionStays) {
        return ComponentOf<T>(SpawnObject(templ, parent, worldPositionStays));
    }
    template <class T>
    T* SpawnObject(const engine::content::TemplateRef& templ, engine::GameObject* parent,
                   engine::Vec3 position, bool worldPositionStays) {
        return ComponentOf<T>(SpawnObject(templ, parent, position, worldPositionStays));
    }

    /// Takes a clone back: deactivates it and moves it under the root object. A clone this
    /// manager did not hand out is still deactivated and moved, and a warning is logged.
    void ReleaseObject(engine::GameObject& clone);

    /// The template's pool, or null before its first warm or spawn.
    const Pool* PoolOf(const engine::content::TemplateRef& templ) const;

protected:
    void OnFrame() override;

private:
    struct Placement;
    class CloneWatch;

    template <class T>
    static T* ComponentOf(engine::GameObject* clone) {
        return clone ? clone->GetComponent<T>() : nullptr;
    }

    Pool& CreatePool(const engine::content::TemplateRef& templ, int size);
    engine::GameObject* Spawn(const engine::content::TemplateRef& templ,
                              const Placement& placement);
    engine::GameObject* MakeClone(const engine::content::TemplateRef& templ);
    engine::GameObject* IdleParent();
    // Takes a clone that is gone, or about to go, out of its pool.
    void ForgetClone(engine::GameObject* clone);

    struct TemplatePool {
        std::string name;  // the template's file name, for the status lines
        std::unique_ptr<Pool> pool;
    };

    engine::content::SceneLoader* _sceneLoader = nullptr;
    std::unordered_map<std::string, size_t> _templateLookup;      // template path -> _pools index
    std::vector<TemplatePool> _pools;                             // in the order they were made
    std::unordered_map<engine::GameObject*, Pool*> _poolOfClone;  // every clone, out or idle
    bool _dirty = false;
    engine::WeakRef<engine::GameObject> _root;  // rootObject, known to be alive or not
    // Last, so it goes first: clones freed after the manager find it gone.
    std::shared_ptr<ObjectPoolManager*> _self = std::make_shared<ObjectPoolManager*>(this);
};

}  // namespace Core::Managers::Pooling
