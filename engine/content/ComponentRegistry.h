#pragma once
// Maps the component type names used in content files to a factory, the class's field
// visitor, its injection (a `Construct` method, if it has one) and the operations an
// editor-bound event list may call on it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/content/FieldVisitor.h"
#include "engine/di/Container.h"

namespace engine::content {

struct ComponentType {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    std::function<std::unique_ptr<Component>()> create;
    std::function<void(Component&, FieldVisitor&)> fields;
    std::function<void(Component&, di::Container&)> inject;
    std::map<std::string, std::function<void(Component&, const json&)>, std::less<>> operations;
};

/// Adds operations to a registered type: `.Op("Resume", &GameplayManager::Resume)`.
template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& t) : _t(&t) {}

    ComponentTypeBuilder& Op(const std::string& name, void (T::*fn)()) {
        _t->operations[name] = [fn](Component& c, const json&) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }
    template <class A>
    ComponentTypeBuilder& Op(const std::string& name, void (T::*fn)(A)) {
        using Bare = std::remove_cvref_t<A>;
        _t->operations[name] = [fn](Component& c, const json& arg) {
            Bare value{};
            if (!arg.is_null())
                value = arg.get<Bare>();
            (static_cast<T&>(c).*fn)(value);
        };
        return *this;
    }
    ComponentTypeBuilder& Op(const std::string& name, std::function<void(T&, const json&)> fn) {
        _t->operations[name] = [fn](Component& c, const json& arg) { fn(static_cast<T&>(c), arg); };
        return *this;
    }

private:
    ComponentType* _t;
};

class ComponentRegistry {
public:
    /// Registers T under `name`. T needs a default constructor; its `Fields` and `Construct`
    /// methods are used when present.
    template <class T>
    ComponentTypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(!di::HasUnusableConstruct<T>,
                      "Construct must be one public member function that is not a template, "
                      "or the loader cannot give this component its collaborators");
        auto t = std::make_unique<ComponentType>();
        t->name = name;
        t->type = std::type_index(typeid(T));
        t->create = [] { return std::make_unique<T>(); };
        if constexpr (HasFields<T>)
            t->fields = [](Component& c, FieldVisitor& v) { static_cast<T&>(c).Fields(v); };
        if constexpr (di::HasConstruct<T> || std::is_base_of_v<di::IInjectable, T>)
            t->inject = [](Component& c, di::Container& k) { k.Inject(static_cast<T&>(c)); };
        ComponentType& ref = *t;
        _byType[ref.type] = &ref;
        _byName[name] = std::move(t);
        return ComponentTypeBuilder<T>(ref);
    }

    const ComponentType* Find(std::string_view name) const {
        auto it = _byName.find(std::string(name));
        return it == _byName.end() ? nullptr : it->second.get();
    }
    const ComponentType* Find(const std::type_info& type) const {
        auto it = _byType.find(std::type_index(type));
        return it == _byType.end() ? nullptr : it->second;
    }
    const ComponentType* FindFor(const Component& c) const { return Find(typeid(c)); }

private:
    std::unordered_map<std::string, std::unique_ptr<ComponentType>> _byName;
    std::unordered_map<std::type_index, ComponentType*> _byType;
};

}  // namespace engine::content
