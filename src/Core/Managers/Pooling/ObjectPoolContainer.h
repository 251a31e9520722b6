#pragma once
// One slot of an object pool: the pooled item and whether it is handed out.
#include <utility>

namespace Core::Managers::Pooling {

/// A slot of an ObjectPool. The pool marks it used while its item is handed out.
template <class T>
class ObjectPoolContainer {
public:
    explicit ObjectPoolContainer(T item) : Item(std::move(item)) {}

    /// True while the item is handed out.
    bool Used() const { return _used; }
    /// Marks the item handed out.
    void Consume() { _used = true; }
    /// Marks the item idle again.
    void Release() { _used = false; }

    T Item;

private:
    bool _used = false;
};

}  // namespace Core::Managers::Pooling
