#pragma once
// Maps the component type names used in content files to a factory, the class's field
// visitor, its injection (a `Construct` method, if it has one), its registered base class
// and the operations an editor-bound event list may call on it.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TextHash.h"
#include "engine/core/TypeHash.h"
#include "engine/core/WeakRef.h"
#include "engine/di/Container.h"

namespace engine::content {

/// One operation an event list may call. Binding reads the call's argument once, at load,
/// and gives back what the event runs on a component of the type that registered it.
struct Operation {
    bool takesArgument = false;
    /// Reads "argument" from the visitor over the call's entry (throws ContentError when it
    /// is of the wrong kind or names nothing) and returns the bound call.
    std::function<std::function<void(Component&)>(FieldVisitor& entry)> bind;
};

struct ComponentType {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    /// Null for a type that only names a base (an abstract class): files cannot add it.
    std::function<std::unique_ptr<Component>()> create;
    std::function<void(Component&, FieldVisitor&)> fields;
    std::function<void(Component&, di::Container&)> inject;
    /// Whether a component is of this type or of a subclass of it.
    std::function<bool(const Component&)> isInstance;
    /// The registered base class, whose operations this type offers too.
    const ComponentType* base = nullptr;
    std::map<std::string, Operation, std::less<>> operations;
};

namespace detail {

template <class... A>
struct Params {};

// What a member function (or a closure's call operator) takes and belongs to.
template <class M>
struct Signature;
template <class R, class C, class... A>
struct Signature<R (C::*)(A...)> {
    using Class = C;
    using Args = Params<A...>;
};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) noexcept> : Signature<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const noexcept> : Signature<R (C::*)(A...)> {};

template <class P>
struct DropFirst;
template <class First, class... A>
struct DropFirst<Params<First, A...>> {
    using Head = First;
    using Rest = Params<A...>;
};

// An argument that refers to a scene object or component is held weakly, so a call whose
// argument has been freed can be told apart from one that never had any.
template <class V>
struct Held {
    V value;
    V get() const { return value; }
    bool gone() const { return false; }
};
template <class V>
requires std::is_pointer_v<V> &&
    (std::is_base_of_v<GameObject, std::remove_pointer_t<V>> ||
     std::is_base_of_v<Component, std::remove_pointer_t<V>>)struct Held<V> {
    WeakRef<std::remove_pointer_t<V>> value;
    V get() const { return value.get(); }
    bool gone() const { return value.expired(); }
};

}  // namespace detail

/// Adds operations to a registered type: `.Op("Open", &Door::Open)`. An
/// operation takes nothing or one argument: a number, string, bool, enumeration, data asset
/// (`ItemData*`), template (`TemplateRef`), scene object or component (by path in the
/// file), or anything else a field can be. What it returns is dropped. A member of a base
/// class may be given, and so may a callable taking `T&` and at most one argument.
template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& t) : _t(&t) {}

    template <class F>
    ComponentTypeBuilder& Op(const std::string& name, F fn) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            using S = detail::Signature<F>;
            static_assert(std::is_base_of_v<typename S::Class, T>,
                          "an operation must be a member of the type or of one of its bases");
            Add(name, typename S::Args{}, [fn](T& self, auto&&... arg) {
                return (self.*fn)(static_cast<decltype(arg)>(arg)...);
            });
        } else {
            using S = detail::Signature<decltype(&F::operator())>;
            using Split = detail::DropFirst<typename S::Args>;
            static_assert(std::is_same_v<typename Split::Head, T&>,
                          "an operation callable takes the component (T&) first");
            Add(name, typename Split::Rest{}, fn);
        }
        return *this;
    }

private:
    template <class Call>
    void Add(const std::string& name, detail::Params<>, Call call) {
        Operation op;
        op.bind = [call](FieldVisitor&) -> std::function<void(Component&)> {
            return [call](Component& c) { (void)call(static_cast<T&>(c)); };
        };
        _t->operations[name] = std::move(op);
    }

    template <class A, class Call>
    void Add(const std::string& name, detail::Params<A>, Call call) {
        using Value = std::remove_cvref_t<A>;
        static_assert(!std::is_lvalue_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>,
                      "an operation cannot take its argument by non-const reference");
        Operation op;
        op.takesArgument = true;
        op.bind = [call, name](FieldVisitor& entry) -> std::function<void(Component&)> {
            Value value{};
            entry.Field("argument", value);
            return [call, held = detail::Held<Value>{value}, name](Component& c) {
                if (held.gone()) {
                    log::WarningOnce(
                        "Event call {0} on '{1}' skipped: the object it passes is gone", name,
                        c.gameObject().Path());
                    return;
                }
                (void)call(static_cast<T&>(c), Value(held.get()));
            };
        };
        _t->operations[name] = std::move(op);
    }

    template <class... A, class Call>
    void Add(const std::string&, detail::Params<A...>, Call) {
        static_assert(sizeof...(A) <= 1, "an operation takes at most one argument");
    }

    ComponentType* _t;
};

class ComponentRegistry {
public:
    /// Registers T under `name`, as a subclass of the already registered `Base` when one is
    /// given (its operations are then found for T, and a reference to a Base finds a T).
    /// T needs a default constructor unless it is abstract; its `Fields` and `Construct`
    /// methods are used when present.
    template <class T, class Base = void>
    ComponentTypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(!di::HasUnusableConstruct<T>,
                      "Construct must be one public member function that is not a template, "
                      "or the loader cannot give this component its collaborators");
        auto t = std::make_unique<ComponentType>();
        t->name = name;
        t->type = std::type_index(typeid(T));
        if constexpr (!std::is_abstract_v<T>)
            t->create = [] { return std::make_unique<T>(); };
        if constexpr (HasFields<T>)
            t->fields = [](Component& c, FieldVisitor& v) { static_cast<T&>(c).Fields(v); };
        if constexpr (di::HasConstruct<T> || std::is_base_of_v<di::IInjectable, T>)
            t->inject = [](Component& c, di::Container& k) { k.Inject(static_cast<T&>(c)); };
        t->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
            t->base = Find(typeid(Base));
            if (!t->base)
                throw std::logic_error("component type " + name +
                                       ": register its base class first");
        }
        ComponentType& ref = *t;
        _byType[ref.type] = &ref;
        _byName[name] = std::move(t);
        return ComponentTypeBuilder<T>(ref);
    }

    const ComponentType* Find(std::string_view name) const {
        auto it = _byName.find(name);
        return it == _byName.end() ? nullptr : it->second.get();
    }
    const ComponentType* Find(std::type_index type) const {
        auto it = _byType.find(type);
        return it == _byType.end() ? nullptr : it->second;
    }
    const ComponentType* FindFor(const Component& c) const { return Find(typeid(c)); }

    /// The operation `name` of `type` or, failing that, of its nearest base that has one.
    static const Operation* FindOperation(const ComponentType& type, std::string_view name) {
        for (const ComponentType* t = &type; t; t = t->base) {
            auto it = t->operations.find(name);
            if (it != t->operations.end())
                return &it->second;
        }
        return nullptr;
    }

private:
    std::unordered_map<std::string, std::unique_ptr<ComponentType>, TextHash, std::equal_to<>>
        _byName;
    std::unordered_map<std::type_index, ComponentType*, TypeHash> _byType;
};

}  // namespace engine::content
