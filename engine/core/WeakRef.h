#pragma once
// A reference to a scene object or a component that may be freed while it is held. It
// reads as null from then on, and never touches the freed memory to find that out.
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/GameObject.h"

namespace engine {

/// `T` is GameObject or a component class. Cheap to copy; owns nothing. A component is
/// freed only together with its object, so it goes by its object's life token.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    /// Refers to `target`, which must exist now (null refers to nothing).
    WeakRef(T* target) : _target(target), _life(target ? LifeOf(*target) : nullptr) {}
    WeakRef(T& target) : WeakRef(&target) {}
    /// From a reference to a derived class.
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
        WeakRef(const WeakRef<U>& other)
        : _target(other._target), _life(other._life) {}

    /// The target while it exists; null when there is none or it has been freed.
    T* get() const { return _life && _life->object ? _target : nullptr; }
    T* operator->() const {
        assert(get() && "weak reference used after its target was freed");
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    /// True once the target it was given has been freed.
    bool expired() const { return _life && !_life->object; }
    /// True when it was never given a target, or was reset.
    bool empty() const { return !_life; }
    /// Whether it was made for `target`, alive or not. Compares addresses only, so it is
    /// safe to ask with a pointer that may itself be stale.
    bool refersTo(const T* target) const { return _life && _target == target; }

    void Reset() {
        _target = nullptr;
        _life.reset();
    }

private:
    template <class>
    friend class WeakRef;

    static std::shared_ptr<const ObjectLife> LifeOf(const T& target) {
        if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>) {
            return target.Life();
        } else {
            static_assert(std::is_base_of_v<Component, T>,
                          "a weak reference is to a scene object or a component");
            return target.gameObject().Life();
        }
    }

    T* _target = nullptr;
    std::shared_ptr<const ObjectLife> _life;
};

}  // namespace engine
