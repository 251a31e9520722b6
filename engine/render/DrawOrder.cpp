#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"

namespace engine::render {

namespace {

SortKey GroupKey(const SortingGroup& group, const SortingLayers& layers) {
    return {layers.IndexOf(group.sortingLayer), group.sortingOrder, group.transform().position().y};
}

// One level of a drawable's place: who holds it there and its key at that level.
struct Step {
    const void* who;
    SortKey key;
};

// Outermost first; the drawable itself last.
std::vector<Step> PathOf(const Drawable& drawable, const SortingLayers& layers) {
    std::vector<Step> path{{&drawable, DrawOrder::KeyOf(drawable, layers)}};
    auto* component = dynamic_cast<const Component*>(&drawable);
    if (component) {
        for (SortingGroup* g = DrawOrder::EnclosingGroup(component->gameObject()); g;) {
            path.push_back({g, GroupKey(*g, layers)});
            Transform* up = g->transform().parent();
            g = up ? DrawOrder::EnclosingGroup(up->gameObject()) : nullptr;
        }
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

SortKey DrawOrder::KeyOf(const Drawable& drawable, const SortingLayers& layers) {
    return {layers.IndexOf(drawable.sortingLayerName()), drawable.sortingOrderValue(),
            drawable.sortingHeight()};
}

SortingGroup* DrawOrder::EnclosingGroup(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (auto* g = t->gameObject().GetComponent<SortingGroup>(); g && g->IsActiveAndEnabled())
            return g;
    }
    return nullptr;
}

bool DrawOrder::DrawnAfter(const Drawable& a, const Drawable& b, const SortingLayers& layers) {
    std::vector<Step> pa = PathOf(a, layers), pb = PathOf(b, layers);
    size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i].who == pb[i].who) ++i;
    if (i == pa.size() || i == pb.size())
        return false;  // the same drawable
    return Before(pb[i].key, pa[i].key);
}

void DrawOrder::Begin() {
    _nodes.clear();
    _groups.clear();
}

void DrawOrder::AddGroup(SortingGroup& group, const SortingLayers& layers) {
    _groups.push_back(
        {&group.gameObject(), static_cast<int>(_groups.size()), group.creationOrder()});
    _nodes.push_back({GroupKey(group, layers), -1, _groups.back().slot, group.creationOrder(),
                      nullptr, &group.gameObject()});
}

void DrawOrder::AddDrawable(Drawable& drawable, const Component& component,
                            const SortingLayers& layers) {
    _nodes.push_back({KeyOf(drawable, layers), -1, -1, component.creationOrder(), &drawable,
                      &component.gameObject()});
}

namespace {
size_t HashOf(const GameObject* o) {
    return static_cast<size_t>((reinterpret_cast<std::uintptr_t>(o) >> 4) * 0x9E3779B97F4A7C15ull >>
                               24);
}
}  // namespace

void DrawOrder::IndexGroups() {
    size_t capacity = 16;
    while (capacity < _groups.size() * 2) capacity <<= 1;
    _groupTable.assign(capacity, {nullptr, -1});
    _groupMask = capacity - 1;
    // Two enabled groups on one object act as one: the first made wins.
    std::sort(_groups.begin(), _groups.end(),
              [](const GroupSlot& a, const GroupSlot& b) { return a.made < b.made; });
    for (const GroupSlot& g : _groups) {
        size_t i = HashOf(g.object) & _groupMask;
        while (_groupTable[i].first && _groupTable[i].first != g.object) i = (i + 1) & _groupMask;
        if (!_groupTable[i].first)
            _groupTable[i] = {g.object, g.slot};
    }
}

int DrawOrder::GroupOn(const GameObject* object) const {
    for (size_t i = HashOf(object) & _groupMask; _groupTable[i].first; i = (i + 1) & _groupMask)
        if (_groupTable[i].first == object)
            return _groupTable[i].second;
    return -1;
}

int DrawOrder::SlotAround(const GameObject* object) const {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        const GameObject* o = &t->gameObject();
        // The parts of one rig come one after another and share their way up.
        if (o == _lastAsked)
            return _lastAnswer;
        if (int slot = GroupOn(o); slot >= 0) {
            if (o != object) {
                _lastAsked = o;
                _lastAnswer = slot;
            }
            return slot;
        }
    }
    return -1;
}

void DrawOrder::Finish() {
    _sorted.clear();
    if (!_groups.empty()) {
        IndexGroups();
        _lastAsked = nullptr;
        for (Node& n : _nodes) {
            if (n.group < 0) {
                n.parent = SlotAround(n.object);
                continue;
            }
            Transform* up = n.object->transform().parent();
            n.parent = up ? SlotAround(&up->gameObject()) : -1;
        }
    }
    std::sort(_nodes.begin(), _nodes.end(), [](const Node& a, const Node& b) {
        if (a.parent != b.parent)
            return a.parent < b.parent;
        if (Before(a.key, b.key))
            return true;
        if (Before(b.key, a.key))
            return false;
        return a.sequence < b.sequence;
    });
    if (_groups.empty()) {
        for (const Node& n : _nodes) _sorted.push_back(n.drawable);
        return;
    }
    // Where each group's children start: nodes are sorted by parent, the top (-1) first.
    size_t slots = _groups.size();
    _begin.assign(slots + 2, _nodes.size());
    for (size_t i = _nodes.size(); i-- > 0;) _begin[static_cast<size_t>(_nodes[i].parent + 1)] = i;
    for (size_t s = slots + 1; s-- > 0;) _begin[s] = std::min(_begin[s], _begin[s + 1]);
    auto range = [&](int parent) {
        size_t s = static_cast<size_t>(parent + 1);
        return std::pair<size_t, size_t>{_begin[s], _begin[s + 1]};
    };
    _stack.clear();
    _stack.push_back(range(-1));
    while (!_stack.empty()) {
        auto& top = _stack.back();
        if (top.first == top.second) {
            _stack.pop_back();
            continue;
        }
        const Node& n = _nodes[top.first++];
        if (n.group < 0)
            _sorted.push_back(n.drawable);
        else
            _stack.push_back(range(n.group));
    }
}

void DrawOrder::Build(const Runtime& runtime, const SortingLayers& layers) {
    Begin();
    runtime.Enabled<SortingGroup>().ForEach(
        [&](SortingGroup& group, Component&) { AddGroup(group, layers); });
    runtime.Enabled<Drawable>().ForEach([&](Drawable& drawable, Component& component) {
        if (drawable.DrawsInWorld())
            AddDrawable(drawable, component, layers);
    });
    Finish();
}

void DrawOrder::Build(const std::vector<Component*>& live, const SortingLayers& layers) {
    Begin();
    for (Component* c : live) {
        if (!c || !c->IsActiveAndEnabled())
            continue;
        if (auto* g = dynamic_cast<SortingGroup*>(c)) {
            AddGroup(*g, layers);
            continue;
        }
        if (auto* d = dynamic_cast<Drawable*>(c); d && d->DrawsInWorld())
            AddDrawable(*d, *c, layers);
    }
    Finish();
}

}  // namespace engine::render
