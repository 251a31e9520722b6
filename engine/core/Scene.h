#pragma once
// A loaded scene: a name and its root objects. The start scene stays loaded for the whole
// run; content scenes are loaded and unloaded beside it.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Runtime;

class Scene {
public:
    Scene(std::string name, Runtime& runtime, bool persistent);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    Runtime& runtime() const { return *_runtime; }
    /// The start scene is persistent: it is never unloaded while the runtime lives.
    bool persistent() const { return _persistent; }
    /// False once an unload has been asked for.
    bool isLoaded() const { return !_unloading; }

    /// Creates an object (active) at the roots or under `parent`.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    /// Creates an object that stays inactive, with no hooks called, until `Release`:
    /// loaders build a whole tree, give its components their collaborators, then release it.
    GameObject& CreateHeldObject(std::string name, GameObject* parent = nullptr);
    /// Lifts the hold from `root` and its children and activates what is active.
    void Release(GameObject& root);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return _roots; }
    /// Finds an object by its path from the roots ("Canvas/Panel/Button").
    GameObject* Find(std::string_view path) const;

    /// Typed slots for engine modules to hang per-scene data on (the service scope).
    template <class T>
    void SetContext(T* value) {
        _context[std::type_index(typeid(T))] = value;
    }
    template <class T>
    T* GetContext() const {
        auto it = _context.find(std::type_index(typeid(T)));
        return it == _context.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    friend class GameObject;
    friend class Runtime;

    std::string _name;
    Runtime* _runtime;
    bool _persistent;
    bool _unloading = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::unordered_map<std::type_index, void*> _context;
};

}  // namespace engine
