#pragma once
// A pool of reusable items made by a factory. Slots are only ever added, except for the slot
// of an item that stopped existing; taking an item searches for a free slot starting behind
// the one handed out last, so reuse cycles through the pool instead of always hitting the
// first free slot.
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Core/Managers/Pooling/ObjectPoolContainer.h"
#include "engine/core/Log.h"

namespace Core::Managers::Pooling {

/// How an item is named in the pool's warnings: a scene object (or anything else with a
/// `name()`) by its name, numbers and strings as themselves.
template <class T>
std::string PoolItemText(const T& item) {
    if constexpr (std::is_pointer_v<T>) {
        if constexpr (requires { item->name(); })
            return item ? std::string(item->name()) : std::string("null");
        else
            return item ? "object" : "null";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(item);
    } else if constexpr (std::is_convertible_v<T, std::string>) {
        return std::string(item);
    } else {
        return "item";
    }
}

/// A pool of items of type T (hashable, compared by value: usually a pointer). Main thread
/// only. The factory may throw; a failed creation leaves the pool unchanged.
template <class T>
class ObjectPool {
public:
    using Factory = std::function<T()>;

    /// Makes `initialSize` idle items with `factoryFunc` at once.
    ObjectPool(Factory factoryFunc, int initialSize) : _factoryFunc(std::move(factoryFunc)) {
        int size = initialSize > 0 ? initialSize : 0;
        _list.reserve(static_cast<size_t>(size));
        _lookup.reserve(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i) AddSlot(_factoryFunc());
    }

    /// Hands out an idle item, making a new one when every slot is in use.
    T GetItem() {
        const int count = Count();
        int taken = -1;
        for (int probe = 0; probe < count; ++probe) {
            ++_lastIndex;
            if (_lastIndex > count - 1)
                _lastIndex = 0;
            if (!_list[static_cast<size_t>(_lastIndex)].Used()) {
                taken = _lastIndex;
                break;
            }
        }
        if (taken < 0) {
            // A slot made because all were busy does not move the search start.
            AddSlot(_factoryFunc());
            taken = count;
        }
        ObjectPoolContainer<T>& slot = _list[static_cast<size_t>(taken)];
        slot.Consume();
        ++_usedCount;
        return slot.Item;
    }

    /// Takes a handed-out item back. An item that is not handed out is only warned about.
    void ReleaseItem(const T& item) {
        auto it = _lookup.find(item);
        if (it == _lookup.end() || !_list[it->second].Used()) {
            engine::log::Warning("This object pool does not contain the item provided: " +
                                 PoolItemText(item));
            return;
        }
        _list[it->second].Release();
        --_usedCount;
    }

    /// Whether `item` is one of this pool's, handed out now.
    bool IsHandedOut(const T& item) const {
        auto it = _lookup.find(item);
        return it != _lookup.end() && _list[it->second].Used();
    }

    /// Drops the slot of an item that no longer exists (handed out or idle), so the pool
    /// never hands it out again; the search goes on from where it was. An item the pool does
    /// not hold is ignored.
    void RemoveItem(const T& item) {
        auto found = _lookup.find(item);
        if (found == _lookup.end())
            return;
        const size_t index = found->second;
        if (_list[index].Used())
            --_usedCount;
        _lookup.erase(found);
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(index));
        for (auto& entry : _lookup)
            if (entry.second > index)
                --entry.second;
        // The slot that followed the removed one is still the next to be looked at.
        const int removed = static_cast<int>(index);
        if (removed <= _lastIndex)
            --_lastIndex;
        if (_lastIndex < 0)
            _lastIndex = _list.empty() ? 0 : Count() - 1;
    }

    /// Number of slots ever made, less those of items removed.
    int Count() const { return static_cast<int>(_list.size()); }
    /// Number of items handed out.
    int CountUsedItems() const { return _usedCount; }
    /// Index of the slot handed out last by a search; the next search starts after it.
    int LastIndex() const { return _lastIndex; }
    /// Every slot, in creation order.
    const std::vector<ObjectPoolContainer<T>>& Slots() const { return _list; }

private:
    void AddSlot(T item) {
        _list.emplace_back(item);
        try {
            _lookup[item] = _list.size() - 1;
        } catch (...) {
            _list.pop_back();
            throw;
        }
    }

    std::vector<ObjectPoolContainer<T>> _list;
    // Every item's slot, handed out or idle: taking and giving back touch no map.
    std::unordered_map<T, size_t> _lookup;
    int _usedCount = 0;
    Factory _factoryFunc;
    int _lastIndex = 0;
};

}  // namespace Core::Managers::Pooling
