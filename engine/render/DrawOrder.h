#pragma once
// The order the world's drawables are drawn in: by sorting layer, order, then height (lower
// y nearer, so drawn later), then the order they were made in; a SortingGroup gathers its
// hierarchy into one place in that order. The renderer rebuilds it every frame it draws;
// its buffers are kept from frame to frame, so a steady scene allocates nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {
class Component;
class GameObject;
class Runtime;
}  // namespace engine

namespace engine::render {

class SortingGroup;
class SortingLayers;
class Camera;

class DrawOrder {
public:
    /// Sorts the runtime's enabled world drawables, gathering them into their enabled groups
    /// (both found through the runtime's lookups by type).
    void Build(const Runtime& runtime, const SortingLayers& layers);
    /// The same for the live, enabled ones among `live`.
    void Build(const std::vector<Component*>& live, const SortingLayers& layers);

    /// The same in steps, for a caller that finds the components itself: Begin, then every
    /// enabled group and drawable in any order, then Finish. Ties go to the one made first.
    void Begin();
    void AddGroup(SortingGroup& group, const SortingLayers& layers);
    void AddDrawable(Drawable& drawable, const Component& component, const SortingLayers& layers);
    void Finish();

    /// The drawables back to front, as of the last Build.
    const std::vector<Drawable*>& drawables() const { return _sorted; }

    /// A drawable's own place (its layer, order and height), not counting its groups.
    static SortKey KeyOf(const Drawable& drawable, const SortingLayers& layers);
    /// Whether `a` is drawn after (over) `b`, groups included; ties are false both ways.
    /// For occasional questions (which of two things is in front); it walks both
    /// hierarchies each time.
    static bool DrawnAfter(const Drawable& a, const Drawable& b, const SortingLayers& layers);
    /// The nearest enabled group on the object or above it, or null.
    static SortingGroup* EnclosingGroup(const GameObject& object);

    /// True when `a` sorts before `b` at the same level: layer, order, then height.
    static bool Before(const SortKey& a, const SortKey& b) {
        if (a.layer != b.layer)
            return a.layer < b.layer;
        if (a.order != b.order)
            return a.order < b.order;
        return a.height > b.height;
    }

private:
    struct Node {
        SortKey key;
        int parent;              // the slot of the group it sits in, -1 at the top
        int group;               // the slot of the group this node stands for, -1 for a drawable
        std::uint64_t sequence;  // the component's creation order
        Drawable* drawable;
        const GameObject* object;
        const GameObject* up;  // the object's parent, taken while the object is at hand
    };
    struct GroupSlot {
        const GameObject* object;
        int slot;
        std::uint64_t made;  // the group's creation order
    };
    // The slot of the nearest group on `object` or above it, or -1.
    int SlotAround(const GameObject* object) const;
    // The group slots by object, in an open-addressed table rebuilt with each order.
    void IndexGroups();
    int GroupOn(const GameObject* object) const;

    std::vector<Node> _nodes;
    std::vector<GroupSlot> _groups;
    std::vector<std::pair<const GameObject*, int>> _groupTable;
    size_t _groupMask = 0;
    mutable const GameObject* _lastAsked = nullptr;  // the last object found holding a group
    mutable int _lastAnswer = -1;
    // What the sort moves: a node's key packed so that plain comparisons give the order
    // (ties go to the node's creation order).
    struct Place {
        std::uint64_t rank;      // layer, then order
        std::uint32_t height;    // height, higher first
        std::uint32_t node;      // the node's index
        std::uint64_t sequence;  // the node's creation order, for ties
    };
    static Place PlaceOf(const Node& node, std::uint32_t index);
    void SortPlaces(size_t first, size_t last);

    std::vector<Place> _places;  // filed by the group they sit in (the top first), then sorted
    std::vector<size_t> _begin;  // per group slot, after the top: where its places start
    std::vector<size_t> _fill;   // where the next place of each goes while filing
    std::vector<std::pair<size_t, size_t>> _stack;
    std::vector<Drawable*> _sorted;
};

}  // namespace engine::render
