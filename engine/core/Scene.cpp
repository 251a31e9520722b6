/*
 * Builds a scene's object tree from owning pointers, held in the root list or a parent's child
 * list, and looks objects up by path. Creation links an object in before its active state is
 * worked out; a held object skips that last step until the release walk has cleared the hold on
 * its whole subtree.
 */
#include "engine/core/Scene.h"

#include "engine/core/Runtime.h"

namespace engine {

Scene::Scene(std::string name, Runtime& runtime, bool persistent)
    : _name(std::move(name)), _runtime(&runtime), _persistent(persistent) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(std::move(name), *this);
    GameObject& ref = *owned;
    if (parent) {
        ref._parent = parent;
        // Under a parent the object takes the parent's scene, even when this was called on another
        // one.
        ref._scene = parent->_scene;
        parent->_children.push_back(std::move(owned));
    } else {
        _roots.push_back(std::move(owned));
    }
    ref.RefreshActive();
    return ref;
}

GameObject& Scene::CreateHeldObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(std::move(name), *this);
    GameObject& ref = *owned;
    ref._held = true;
    if (parent) {
        ref._parent = parent;
        ref._scene = parent->_scene;
        parent->_children.push_back(std::move(owned));
    } else {
        _roots.push_back(std::move(owned));
    }
    return ref;
}

void Scene::Release(GameObject& root) {
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->_held = false;
        for (auto& ch : o->_children) stack.push_back(ch.get());
    }
    // Children follow through their parent.
    root.RefreshActive();
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    // Without a slash the length is npos, which takes the whole path.
    std::string_view first = path.substr(0, slash);
    for (auto& r : _roots) {
        if (r->name() != first)
            continue;
        if (slash == std::string_view::npos)
            return r.get();
        // Root names may repeat, so a miss here goes on to the next match. "Canvas/Panel/Button"
        // asks each root named "Canvas" for "Panel/Button".
        if (GameObject* found = r->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

}  // namespace engine
