#pragma once
// The service container. A scope holds registrations and resolves them, falling back to its
// parent scope; the project scope lives for the whole run and each content scene gets a
// child scope. Registration is explicit: installers register types with factories.
//
// Kinds:
//  - instance: an object that exists already (a component of the scope's scene); the
//    container gives it its collaborators when the scope is built.
//  - single: created by the container when the scope is built, one per scope. Registered
//    with its interfaces, it is also listed under each interface named, and the container
//    drives the IInitializable and IDisposable hooks of those so listed.
//  - per request: a new object for every request, owned by whoever asked.
//
// Collaborators arrive through a method named `Construct`, whose parameter types tell the
// container what to pass: `T&` or `T*` (a registered service), `std::vector<T*>` (every
// service listed under T, in registration order), `std::unique_ptr<T>` (a fresh per-request
// object) and `Container&` (the scope itself). A class whose Construct the container cannot
// call (overloaded, a template, not public) or whose parameters are of another kind does not
// compile; one whose collaborators are missing fails with a ResolveError naming the class and
// the service.
#include <cassert>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/di/TypeName.h"

namespace engine::di {

/// Called once after the scope that holds the service is built.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Called once when the scope that holds the service ends.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Thrown when a required service is not registered in the scope or its parents.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something the container can give collaborators to without knowing its static type
/// (states handed over by a state machine runner, components built by the content loader).
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(class Container& container) = 0;
};

class Container;

template <class T>
concept HasConstruct = requires {
    &T::Construct;
};

namespace detail {
// Any member named Construct makes the lookup through this class ambiguous, whatever the
// member's kind or access.
struct ConstructProbe {
    void Construct();
};
template <class T>
struct ConstructLookup : T, ConstructProbe {};
template <class T>
concept NamesConstruct = std::is_class_v<T> && !std::is_final_v<T> && !requires {
    &ConstructLookup<T>::Construct;
};
}  // namespace detail

/// T declares something named Construct, usable or not.
template <class T>
concept DeclaresConstruct = HasConstruct<T> || detail::NamesConstruct<T>;

/// T has a Construct the container could not call, so it would go without its collaborators.
template <class T>
concept HasUnusableConstruct = !HasConstruct<T> && detail::NamesConstruct<T>;

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T*>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsUnique : std::false_type {};
template <class T>
struct IsUnique<std::unique_ptr<T>> : std::true_type {
    using Element = T;
};
}  // namespace detail

class Container {
public:
    explicit Container(Container* parent = nullptr) : _parent(parent) {}
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* parent() const { return _parent; }

    /// Registers an existing object under T; it is given its collaborators by `Build`.
    template <class T>
    void BindInstance(T& object) {
        Entry e;
        e.key = std::type_index(typeid(T));
        e.get = [p = &object]() -> void* { return p; };
        e.inject = MakeInjector<T>(&object);
        _entries.push_back(std::move(e));
        Index(_entries.size() - 1);
        if constexpr (std::is_polymorphic_v<T>)
            _instances.insert(dynamic_cast<const void*>(&object));
        else
            _instances.insert(&object);
    }

    /// True if `object` (its most derived address) was registered here as an instance; the
    /// scope gives those their collaborators itself when it is built.
    bool IsBoundInstance(const void* object) const { return _instances.count(object) > 0; }

    /// Registers a single under T, made by `factory` (default: T's default constructor, or
    /// one taking the container) when the scope is built. Interfaces... are listed too.
    template <class T, class... Interfaces>
    void BindSingle(std::function<std::unique_ptr<T>(Container&)> factory = {}) {
        if (!factory)
            factory = DefaultFactory<T>();
        Entry e;
        e.key = std::type_index(typeid(T));
        auto holder = std::make_shared<std::shared_ptr<T>>();
        e.build = [holder, factory, this]() {
            if (!*holder) {
                *holder = std::shared_ptr<T>(factory(*this).release());
                if constexpr (HasConstruct<T>)
                    Inject(**holder);
            }
        };
        e.get = [holder, build = e.build]() -> void* {
            if (!*holder)
                build();
            return holder->get();
        };
        e.release = [holder]() { holder->reset(); };
        _entries.push_back(e);
        size_t owner = _entries.size() - 1;
        Index(owner);
        (AddInterface<T, Interfaces>(holder, owner), ...);
        if constexpr (std::is_base_of_v<IInitializable, T>) {
            if constexpr ((std::is_same_v<IInitializable, Interfaces> || ...))
                _initializables.push_back(
                    [holder]() { static_cast<IInitializable&>(**holder).Initialize(); });
        }
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            if constexpr ((std::is_same_v<IDisposable, Interfaces> || ...))
                _disposables.push_back([holder]() {
                    if (*holder)
                        static_cast<IDisposable&>(**holder).Dispose();
                });
        }
    }

    /// Registers T as per request: every `Create<T>()` makes a new one with `factory`.
    template <class T>
    void BindPerRequest(std::function<std::unique_ptr<T>(Container&)> factory = {}) {
        if (!factory)
            factory = DefaultFactory<T>();
        _factories[std::type_index(typeid(T))] = [factory](Container& c) -> void* {
            auto made = factory(c);
            if constexpr (HasConstruct<T>)
                c.Inject(*made);
            return made.release();
        };
    }

    /// Registers an extra entry of an already registered or outside object under an interface.
    template <class I>
    void BindInterface(I& object) {
        Entry e;
        e.key = std::type_index(typeid(I));
        e.get = [p = &object]() -> void* { return p; };
        _entries.push_back(std::move(e));
        Index(_entries.size() - 1);
    }

    /// The service registered under T here or in a parent scope; throws ResolveError if none.
    template <class T>
    T& Resolve() {
        if (T* t = TryResolve<T>())
            return *t;
        throw ResolveError("no service registered for " + TypeName<T>());
    }

    /// The service registered under T (the first registration), or null.
    template <class T>
    T* TryResolve() {
        for (Container* c = this; c; c = c->_parent) {
            auto it = c->_index.find(std::type_index(typeid(T)));
            if (it != c->_index.end() && !it->second.empty())
                return static_cast<T*>(c->_entries[it->second.front()].get());
        }
        return nullptr;
    }

    /// Every service listed under T: the parent's first, then this scope's, in registration order.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> out;
        if (_parent)
            out = _parent->ResolveAll<T>();
        auto it = _index.find(std::type_index(typeid(T)));
        if (it != _index.end())
            for (size_t i : it->second) out.push_back(static_cast<T*>(_entries[i].get()));
        return out;
    }

    /// A new per-request object of T (searched here, then in the parents); throws if T is not
    /// registered per request.
    template <class T>
    std::unique_ptr<T> Create() {
        for (Container* c = this; c; c = c->_parent) {
            auto it = c->_factories.find(std::type_index(typeid(T)));
            if (it != c->_factories.end()) {
                // The factory runs against the asking scope so it sees its services.
                return std::unique_ptr<T>(static_cast<T*>(it->second(*this)));
            }
        }
        throw ResolveError("no per-request registration for " + TypeName<T>());
    }

    template <class T>
    bool HasBinding() {
        return TryResolve<T>() != nullptr || HasFactory(std::type_index(typeid(T)));
    }

    /// Calls `object.Construct(...)` with resolved arguments; does nothing if T has none.
    /// Throws ResolveError, naming T and what is missing, when an argument cannot be had.
    template <class T>
    void Inject(T& object) {
        static_assert(!HasUnusableConstruct<T>,
                      "Construct must be one public member function that is not a template, "
                      "or the container cannot give this class its collaborators");
        if constexpr (HasConstruct<T>) {
            CallConstruct(object, &T::Construct);
        } else if constexpr (std::is_base_of_v<IInjectable, T>) {
            static_cast<IInjectable&>(object).InjectFrom(*this);
        }
    }

    /// Creates the singles (in registration order) and gives the instances their
    /// collaborators. Runs once.
    void Build();
    /// Runs the initialise hooks once (building first if that has not happened). Loaders
    /// call it after the scope's components have run their creation hooks.
    void Initialize();
    /// Runs the dispose hooks once, in registration order. The singles live on until the
    /// container is destroyed.
    void Dispose();
    bool built() const { return _built; }

private:
    struct Entry {
        std::type_index key = std::type_index(typeid(void));
        std::function<void*()> get;
        std::function<void()> build;
        std::function<void()> inject;
        std::function<void()> release;
    };

    void Index(size_t i) { _index[_entries[i].key].push_back(i); }
    bool HasFactory(std::type_index key) {
        for (Container* c = this; c; c = c->_parent)
            if (c->_factories.count(key))
                return true;
        return false;
    }

    template <class T>
    static std::function<std::unique_ptr<T>(Container&)> DefaultFactory() {
        return [](Container& c) -> std::unique_ptr<T> {
            if constexpr (std::is_constructible_v<T, Container&>)
                return std::make_unique<T>(c);
            else if constexpr (std::is_default_constructible_v<T>)
                return std::make_unique<T>();
            else {
                assert(false && "no default factory for this type");
                return nullptr;
            }
        };
    }

    template <class T>
    std::function<void()> MakeInjector(T* object) {
        if constexpr (HasConstruct<T> || std::is_base_of_v<IInjectable, T>)
            return [this, object]() { Inject(*object); };
        else
            return {};
    }

    template <class T, class I>
    void AddInterface(const std::shared_ptr<std::shared_ptr<T>>& holder, size_t owner) {
        static_assert(std::is_base_of_v<I, T>,
                      "a single is listed only under interfaces it implements");
        Entry e;
        e.key = std::type_index(typeid(I));
        e.get = [holder, this, owner]() -> void* {
            if (!*holder)
                _entries[owner].build();
            return static_cast<I*>(holder->get());
        };
        _entries.push_back(std::move(e));
        Index(_entries.size() - 1);
    }

    template <class A>
    decltype(auto) Arg() {
        using Bare = std::remove_cvref_t<A>;
        static_assert(std::is_lvalue_reference_v<A> || std::is_pointer_v<Bare> ||
                          detail::IsVector<Bare>::value || detail::IsUnique<Bare>::value,
                      "a Construct parameter is T&, T*, std::vector<T*>, std::unique_ptr<T> or "
                      "Container&; a service is never copied");
        if constexpr (std::is_same_v<Bare, Container>) {
            return static_cast<Container&>(*this);
        } else if constexpr (detail::IsVector<Bare>::value) {
            return ResolveAll<typename detail::IsVector<Bare>::Element>();
        } else if constexpr (detail::IsUnique<Bare>::value) {
            return Create<typename detail::IsUnique<Bare>::Element>();
        } else if constexpr (std::is_pointer_v<Bare>) {
            return &Resolve<std::remove_pointer_t<Bare>>();
        } else {
            return static_cast<Bare&>(Resolve<Bare>());
        }
    }

    template <class T, class C, class R, class... Args>
    void CallConstruct(T& object, R (C::*fn)(Args...)) {
        try {
            (object.*fn)(Arg<Args>()...);
        } catch (const ResolveError& e) {
            throw ResolveError(TypeName<T>() + ".Construct: " + e.what());
        }
    }

    Container* _parent;
    std::vector<Entry> _entries;
    std::unordered_map<std::type_index, std::vector<size_t>> _index;
    std::unordered_map<std::type_index, std::function<void*(Container&)>> _factories;
    std::unordered_set<const void*> _instances;
    std::vector<std::function<void()>> _initializables;
    std::vector<std::function<void()>> _disposables;
    bool _built = false;
    bool _initialized = false;
    bool _disposed = false;
};

/// Implements IInjectable for a class with a `Construct` method: derive from
/// `Injectable<Self>` (or list it beside another base) and the container can fill it in
/// through a base pointer.
template <class Self>
class Injectable : public virtual IInjectable {
public:
    void InjectFrom(Container& container) override { container.Inject(static_cast<Self&>(*this)); }
};

}  // namespace engine::di
