#include "Core/Managers/Pooling/ObjectPoolManager.h"

#include <exception>
#include <optional>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Core::Managers::Pooling {

using engine::GameObject;
using engine::Vec3;
using engine::content::TemplateRef;

struct ObjectPoolManager::Placement {
    std::optional<Vec3> position;
    std::optional<Vec3> rotation;
    bool reparent = false;
    GameObject* parent = nullptr;
    bool worldPositionStays = true;
};

// Rides on every clone. A clone freed without being released takes its slot out of the pool
// as it goes (the destructor runs whether or not the clone ever woke).
class ObjectPoolManager::CloneWatch : public engine::Component {
public:
    CloneWatch(std::weak_ptr<ObjectPoolManager*> manager, GameObject& clone)
        : _manager(std::move(manager)), _clone(&clone) {}
    ~CloneWatch() override {
        if (auto manager = _manager.lock())
            (*manager)->ForgetClone(_clone);
    }

private:
    std::weak_ptr<ObjectPoolManager*> _manager;
    GameObject* _clone;
};

namespace {
std::string TemplateName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void ObjectPoolManager::Construct(engine::content::SceneLoader& sceneLoader) {
    _sceneLoader = &sceneLoader;
    // The editor's fields are read by now and what they name still exists.
    _root = rootObject;
}

const ObjectPoolManager::Pool* ObjectPoolManager::PoolOf(const TemplateRef& templ) const {
    auto it = _templateLookup.find(templ.path);
    return it == _templateLookup.end() ? nullptr : _pools[it->second].pool.get();
}

GameObject* ObjectPoolManager::IdleParent() {
    // Set again by code since: taken as it is now.
    if (!_root.refersTo(rootObject))
        _root = rootObject;
    GameObject* root = _root.get();
    return root && !root->IsDestroyed() ? root : nullptr;
}

GameObject* ObjectPoolManager::MakeClone(const TemplateRef& templ) {
    if (!_sceneLoader)
        throw std::runtime_error("the pool manager was given no scene loader");
    // Made switched off where idle clones wait: nothing of it wakes before it is handed out.
    GameObject& clone = _sceneLoader->InstantiateInactive(templ, scene(), IdleParent());
    clone.AddComponent<CloneWatch>(_self, clone);
    return &clone;
}

void ObjectPoolManager::ForgetClone(GameObject* clone) {
    auto it = _poolOfClone.find(clone);
    if (it == _poolOfClone.end())
        return;
    it->second->RemoveItem(clone);
    _poolOfClone.erase(it);
    _dirty = true;
}

ObjectPoolManager::Pool& ObjectPoolManager::CreatePool(const TemplateRef& templ, int size) {
    auto pool = std::make_unique<Pool>([this, templ]() { return MakeClone(templ); }, size);
    for (const auto& slot : pool->Slots()) _poolOfClone[slot.Item] = pool.get();
    Pool& ref = *pool;
    _templateLookup[templ.path] = _pools.size();
    _pools.push_back({TemplateName(templ.path), std::move(pool)});
    return ref;
}

void ObjectPoolManager::WarmPool(const TemplateRef& templ, int size) {
    if (PoolOf(templ))
        return;
    try {
        CreatePool(templ, size);
        _dirty = true;
    } catch (const std::exception& e) {
        engine::log::Error("Cannot warm the pool of {0}: {1}", templ.path, e.what());
    }
}

GameObject* ObjectPoolManager::Spawn(const TemplateRef& templ, const Placement& placement) {
    if (templ.empty()) {
        engine::log::Error("Cannot spawn a clone: no template was given to {0}",
                           gameObject().name());
        return nullptr;
    }
    GameObject* clone = nullptr;
    Pool* pool = nullptr;
    try {
        auto it = _templateLookup.find(templ.path);
        if (it != _templateLookup.end()) {
            pool = _pools[it->second].pool.get();
        } else {
            pool = &CreatePool(templ, 1);
            _dirty = true;
        }
        // A clone destroyed while it waited is still there until the frame ends; it is
        // taken out now and the search goes on (each turn removes one, so this ends).
        for (;;) {
            clone = pool->GetItem();
            _poolOfClone.try_emplace(clone, pool);
            if (!clone->IsDestroyed())
                break;
            ForgetClone(clone);
        }
    } catch (const std::exception& e) {
        // A template that is missing or broken is an authoring fault: say so and hand out
        // nothing rather than take the game down.
        engine::log::Error("Cannot spawn a clone of {0}: {1}", templ.path, e.what());
        return nullptr;
    }

    engine::Transform& t = clone->transform();
    if (placement.position)
        t.SetPosition(*placement.position);
    if (placement.rotation)
        t.SetEulerAngles(*placement.rotation);
    if (placement.reparent)
        clone->SetParent(placement.parent, placement.worldPositionStays);
    clone->SetActive(true);

    _dirty = true;
    return clone;
}

GameObject* ObjectPoolManager::SpawnObject(const TemplateRef& templ) {
    Placement p;
    p.position = Vec3{0, 0, 0};
    p.rotation = Vec3{0, 0, 0};
    return Spawn(templ, p);
}

GameObject* ObjectPoolManager::SpawnObject(const TemplateRef& templ, Vec3 position, Vec3 rotation) {
    Placement p;
    p.position = position;
    p.rotation = rotation;
    return Spawn(templ, p);
}

GameObject* ObjectPoolManager::SpawnObject(const TemplateRef& templ, GameObject* parent,
                                           bool worldPositionStays) {
    Placement p;
    p.reparent = true;
    p.parent = parent;
    p.worldPositionStays = worldPositionStays;
    return Spawn(templ, p);
}

GameObject* ObjectPoolManager::SpawnObject(const TemplateRef& templ, GameObject* parent,
                                           Vec3 position, bool worldPositionStays) {
    Placement p;
    p.position = position;
    p.rotation = Vec3{0, 0, 0};
    p.reparent = true;
    p.parent = parent;
    p.worldPositionStays = worldPositionStays;
    return Spawn(templ, p);
}

void ObjectPoolManager::ReleaseObject(GameObject& clone) {
    clone.SetActive(false);
    if (GameObject* parent = IdleParent())
        clone.SetParent(parent, false);
    auto it = _poolOfClone.find(&clone);
    if (it == _poolOfClone.end() || !it->second->IsHandedOut(&clone)) {
        engine::log::Warning("No pool contains the object: " + clone.name());
        return;
    }
    it->second->ReleaseItem(&clone);
    _dirty = true;
}

void ObjectPoolManager::OnFrame() {
    if (!logStatus || !_dirty)
        return;
    for (const TemplatePool& entry : _pools)
        engine::log::Info("Object Pool for Prefab: {0} In Use: {1} Total {2}", entry.name,
                          entry.pool->CountUsedItems(), entry.pool->Count());
    _dirty = false;
}

}  // namespace Core::Managers::Pooling
