#pragma once
// A scene object: a name, a layer (by name), an active flag, a transform, components and
// children. It owns its components and its children; the scene owns the root objects.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Runtime;

/// Shared by a scene object and whoever wants to know whether it still exists.
struct ObjectLife {
    GameObject* object = nullptr;  // null once the object is gone
};

// Aligned to a cache line: the fields a frame walks (the hierarchy, the flags and the front of
// the transform) then sit on one line of their own.
class alignas(64) GameObject {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The physics layer by name ("Default" when none is set).
    const std::string& layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }
    /// A free-form tag the content may set.
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene& scene() const { return *_scene; }
    Runtime& runtime() const;

    bool activeSelf() const { return _activeSelf; }
    /// Active itself, all its parents active, and not held back by a build in progress.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Activating runs OnCreate (first time) and OnEnable on the components of every object
    /// that becomes active in the hierarchy; deactivating runs OnDisable and stops the
    /// timed routines started on them.
    void SetActive(bool active);

    /// Adds a component. On an object active in the hierarchy its OnCreate and OnEnable run
    /// before this returns; on an inactive one they wait until the object is activated.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    /// Adds an already made component (the content loader's path).
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        return out;
    }
    /// Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy)
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (auto& ch : _children)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// The same into `out` (emptied first), so a caller that asks often keeps one list.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        CollectInChildren(out, includeInactive);
    }
    /// This object, then its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    GameObject* parent() const { return _parent; }
    int childCount() const { return static_cast<int>(_children.size()); }
    GameObject& GetChild(int index) const { return *_children.at(static_cast<size_t>(index)); }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    /// Moves the object under `parent` (null: to the scene's roots) as its last child.
    /// Keeps the world placement when `worldPositionStays`, else the local values.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    /// Finds a descendant by a path of names separated by '/' ("Body/Gun").
    GameObject* Find(std::string_view path) const;
    /// The path of names from the scene root, separated by '/'.
    std::string Path() const;

    /// Destroys the object and its children at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return _pendingDestroy; }
    /// A token that says whether the object still exists.
    std::shared_ptr<const ObjectLife> Life() const { return _life; }
    /// How many scene objects have been freed so far, in any runtime. A holder of many weak
    /// references may look at their tokens only when this has moved since it last did.
    static std::uint64_t FreedCount() { return s_freed.load(std::memory_order_relaxed); }

private:
    friend class Runtime;
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy)
            return;
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        for (auto& ch : _children) ch->CollectInChildren(out, includeInactive);
    }
    std::vector<std::unique_ptr<GameObject>>& SiblingList();
    bool ParentActive() const;
    void RefreshActive();

    // The frame's reads first: the flags every phase checks, the hierarchy the transforms
    // walk, then the transform itself.
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _held = false;  // built but not yet released by its loader
    bool _pendingDestroy = false;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    Transform _transform{*this};
    Scene* _scene;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _layer = "Default";
    std::string _tag;
    std::shared_ptr<ObjectLife> _life;

    static inline std::atomic<std::uint64_t> s_freed{0};
};

}  // namespace engine
