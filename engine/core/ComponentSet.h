#pragma once
// Components kept in the order of a number each is filed under (when it was made, or when it
// was last enabled), for the runtime's per-hook lists and its lookups by type. Adding and
// removing cost a binary search (an add behind the last entry is an append); a removal
// leaves a hole until the next compaction, so a walk under way never sees entries shift
// from removals, and a walk finds its place again by the number it stands at when entries
// were inserted before it or the holes compacted.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Component;

class ComponentSet {
public:
    struct Entry {
        std::uint64_t key;
        Component* component;  // null: a hole
        void* item;            // the component as the type the set is kept for
    };

    /// Files `component` under `key`; a component already filed there is left as it is.
    void Add(std::uint64_t key, Component& component, void* item) {
        if (_entries.empty() || _entries.back().key < key) {
            _entries.push_back({key, &component, item});
            return;
        }
        size_t i = LowerBound(key);
        if (i < _entries.size() && _entries[i].key == key) {
            if (!_entries[i].component)
                --_holes;
            _entries[i].component = &component;
            _entries[i].item = item;
            return;
        }
        _entries.insert(_entries.begin() + static_cast<std::ptrdiff_t>(i),
                        Entry{key, &component, item});
    }
    /// Takes out what is filed under `key`; nothing filed there is fine.
    void Remove(std::uint64_t key) {
        size_t i = LowerBound(key);
        if (i < _entries.size() && _entries[i].key == key && _entries[i].component) {
            _entries[i].component = nullptr;
            _entries[i].item = nullptr;
            ++_holes;
        }
    }
    /// Drops the holes once they are a good share of the entries.
    void Compact() {
        if (_holes == 0 || _holes * 4 < _entries.size())
            return;
        std::erase_if(_entries, [](const Entry& e) { return e.component == nullptr; });
        _holes = 0;
    }

    size_t size() const { return _entries.size() - _holes; }
    bool empty() const { return size() == 0; }
    /// The first key above every entry, for walks that stop at what was there when they began.
    std::uint64_t End() const { return _entries.empty() ? 0 : _entries.back().key + 1; }

    /// Where the walk goes after the entry under `key` that stood at `index`: the next
    /// filled entry below `limit`, or `entries().size()` when there is none.
    size_t Next(size_t index, std::uint64_t key, std::uint64_t limit) const {
        if (index >= _entries.size() || _entries[index].key != key) {
            index = LowerBound(key);
            if (index < _entries.size() && _entries[index].key == key)
                ++index;
        } else {
            ++index;
        }
        return SkipHoles(index, limit);
    }
    /// The first filled entry at or after `index` below `limit`.
    size_t SkipHoles(size_t index, std::uint64_t limit) const {
        while (index < _entries.size() && !_entries[index].component) ++index;
        if (index < _entries.size() && _entries[index].key >= limit)
            return _entries.size();
        return index;
    }
    const std::vector<Entry>& entries() const { return _entries; }

    /// Calls `f(entry)` for each component filed below `limit`, in key order, as the set
    /// stands when its turn comes: one removed meanwhile is skipped, one added meanwhile
    /// below `limit` and ahead of the walk is visited.
    template <class F>
    void ForEach(std::uint64_t limit, F&& f) {
        ForEach(limit, std::forward<F>(f), [](const Component&) {});
    }
    /// As above, and a walk bound by memory fetches ahead: the start of the component 8
    /// places on is fetched (its first 64 bytes, on one cache line or two), and
    /// `soon(component)` is called for the one 4 places on (still filed, so alive), to fetch
    /// what the call will read beyond it. A fetch is only a hint and never faults.
    template <class F, class Soon>
    void ForEach(std::uint64_t limit, F&& f, Soon&& soon) {
        constexpr size_t kSoon = 4, kLater = 8;
        size_t i = SkipHoles(0, limit);
        while (i < _entries.size()) {
            if (i + kLater < _entries.size())
                if (const Component* c = _entries[i + kLater].component) {
                    __builtin_prefetch(c);
                    __builtin_prefetch(reinterpret_cast<const char*>(c) + 63);
                }
            if (i + kSoon < _entries.size())
                if (const Component* c = _entries[i + kSoon].component)
                    soon(*c);
            Entry e = _entries[i];
            f(e);
            i = Next(i, e.key, limit);
        }
    }

private:
    size_t LowerBound(std::uint64_t key) const {
        auto it = std::lower_bound(_entries.begin(), _entries.end(), key,
                                   [](const Entry& e, std::uint64_t k) { return e.key < k; });
        return static_cast<size_t>(it - _entries.begin());
    }

    std::vector<Entry> _entries;
    size_t _holes = 0;
};

}  // namespace engine
