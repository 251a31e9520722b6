#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene)
    : _scene(&scene), _name(std::move(name)), _life(std::make_shared<ObjectLife>()) {
    _life->object = this;
}

GameObject::~GameObject() {
    _life->object = nullptr;
    s_freed.fetch_add(1, std::memory_order_relaxed);
}

Runtime& GameObject::runtime() const {
    return _scene->runtime();
}

bool GameObject::ParentActive() const {
    return _parent ? _parent->_activeInHierarchy : true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    bool now = _activeSelf && !_held && ParentActive() && !_scene->_unloading;
    if (now == _activeInHierarchy)
        return;
    _activeInHierarchy = now;
    if (now) {
        runtime().ActivateComponents(*this);
    } else {
        runtime().DeactivateComponents(*this);
    }
    // A hook may have flipped this object again; children follow what holds now.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive();
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    Attach(std::move(component));
    return ref;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    component->_objectActive = &_activeInHierarchy;
    component->_runtime = &_scene->runtime();
    Component& c = *component;
    _components.push_back(std::move(component));
    if (_activeInHierarchy)
        runtime().CreateAndEnable(c);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
    return _parent ? _parent->_children : _scene->_roots;
}

int GameObject::siblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->SiblingList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    int from = siblingIndex();
    if (from < 0)
        return;
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to)
        return;
    auto owned = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
    // Nothing placed depends on the sibling order today, but whoever keeps derived values
    // hears of every change to the hierarchy the same way.
    _transform.MarkChanged();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    // Refuse to make an object its own ancestor.
    for (GameObject* p = parent; p; p = p->_parent)
        if (p == this)
            return;
    Vec3 worldPos = _transform.position();
    Vec3 worldEuler = _transform.eulerAngles();
    Vec3 worldScale = _transform.lossyScale();

    // Those listening above the old place hear of the move as well as those above the new.
    _transform.TellListeners();
    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    assert(it != from.end());
    auto owned = std::move(*it);
    from.erase(it);

    _parent = parent;
    Scene& target = parent ? *parent->_scene : *_scene;
    if (&target != _scene) {
        // Moving between scenes moves the whole subtree.
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            o->_scene = &target;
            for (auto& ch : o->_children) stack.push_back(ch.get());
        }
    }
    SiblingList().push_back(std::move(owned));
    _transform.MarkChanged();

    if (worldPositionStays) {
        _transform.SetPosition(worldPos);
        _transform.SetEulerAngles(worldEuler);
        Vec3 ps = parent ? parent->_transform.lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        _transform.SetLocalScale(
            {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    RefreshActive();
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& ch : cur->_children)
            if (ch->_name == part) {
                next = ch.get();
                break;
            }
        cur = next;
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    std::string out = _name;
    for (const GameObject* p = _parent; p; p = p->_parent) out = p->_name + "/" + out;
    return out;
}

void GameObject::Destroy() {
    runtime().QueueDestroy(*this);
}

}  // namespace engine
