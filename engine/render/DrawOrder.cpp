#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <cstring>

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
    const GameObject& object = group.gameObject();
    _nodes.push_back({GroupKey(group, layers), -1, _groups.back().slot, group.creationOrder(),
                      nullptr, &object, object.parent()});
}

void DrawOrder::AddDrawable(Drawable& drawable, const Component& component,
                            const SortingLayers& layers) {
    const GameObject& object = component.gameObject();
    _nodes.push_back({KeyOf(drawable, layers), -1, -1, component.creationOrder(), &drawable,
                      &object, object.parent()});
}

namespace {
size_t HashOf(const GameObject* o) {
    return static_cast<size_t>((reinterpret_cast<std::uintptr_t>(o) >> 4) * 0x9E3779B97F4A7C15ull >>
                               24);
}
}  // namespace

void DrawOrder::IndexGroups() {
    size_t capacity = 16;
    while (capacity < _groups.size() * 4) capacity <<= 1;  // mostly one probe to find none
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
            _lastAsked = o;
            _lastAnswer = slot;
            return slot;
        }
    }
    return -1;
}

namespace {

// A float's bits as an unsigned number that sorts as the float does (-0 and +0 alike).
std::uint32_t OrderedBits(float f) {
    f += 0.0f;  // -0 becomes +0
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);  // the browser build's library has no std::bit_cast
    return (u & 0x80000000u) ? ~u : u | 0x80000000u;
}

std::uint32_t OrderedBits(int i) {
    return static_cast<std::uint32_t>(i) ^ 0x80000000u;
}

}  // namespace

DrawOrder::Place DrawOrder::PlaceOf(const Node& node, std::uint32_t index) {
    // Layer and order ascending, then height descending (lower y later), as Before says.
    return {(std::uint64_t{OrderedBits(node.key.layer)} << 32) | OrderedBits(node.key.order),
            ~OrderedBits(node.key.height), index, node.sequence};
}

void DrawOrder::SortPlaces(size_t first, size_t last) {
    if (last - first < 2)
        return;
    auto begin = _places.begin();
    std::sort(begin + static_cast<std::ptrdiff_t>(first), begin + static_cast<std::ptrdiff_t>(last),
              [](const Place& a, const Place& b) {
                  if (a.rank != b.rank)
                      return a.rank < b.rank;
                  if (a.height != b.height)
                      return a.height < b.height;
                  return a.sequence < b.sequence;
              });
}

void DrawOrder::Finish() {
    _sorted.clear();
    _places.resize(_nodes.size());
    if (_groups.empty()) {
        for (size_t i = 0; i < _nodes.size(); ++i)
            _places[i] = PlaceOf(_nodes[i], static_cast<std::uint32_t>(i));
        SortPlaces(0, _places.size());
        for (const Place& p : _places) _sorted.push_back(_nodes[p.node].drawable);
        return;
    }
    IndexGroups();
    _lastAsked = nullptr;
    // A drawable sits in a group on its own object; a group, like a drawable without one
    // there, in the nearest above. Only the pointers are looked at until a walk goes further
    // up than the parent, so the objects need not be fetched again.
    for (Node& n : _nodes) {
        int own = n.group < 0 ? GroupOn(n.object) : -1;
        n.parent = own >= 0 ? own : SlotAround(n.up);
    }
    // The nodes filed by the group they sit in (the top, -1, first), each group's share then
    // sorted on its own: many small sorts of compact keys instead of one over everything.
    // Group `g` holds the places [_begin[g + 1], _begin[g + 2]).
    size_t count = _groups.size() + 1;
    _begin.assign(count + 1, 0);
    for (const Node& n : _nodes) ++_begin[static_cast<size_t>(n.parent + 1) + 1];
    for (size_t s = 1; s <= count; ++s) _begin[s] += _begin[s - 1];
    _fill.assign(_begin.begin(), _begin.end() - 1);
    for (size_t i = 0; i < _nodes.size(); ++i) {
        const Node& n = _nodes[i];
        _places[_fill[static_cast<size_t>(n.parent + 1)]++] =
            PlaceOf(n, static_cast<std::uint32_t>(i));
    }
    for (size_t s = 0; s < count; ++s) SortPlaces(_begin[s], _begin[s + 1]);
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
        const Node& n = _nodes[_places[top.first++].node];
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
