#pragma once
// One field visitor reads (or writes) the editor fields of any component, data asset or
// nested record. A class names its fields once:
//
//   void Fields(engine::content::FieldVisitor& v) {
//       v.Field("speed", speed);
//       v.Field("target", target);        // a Component* or GameObject*: a path in the file
//       v.Field("itemData", itemData);    // a DataAsset*: an asset path
//   }
//
// Reading fails with a ContentError naming the file, the place and the field for a wrong
// value kind, a broken reference, an unknown layer name or (checked by the loader) a field
// the class does not have.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/DataAsset.h"
#include "engine/content/EventList.h"
#include "engine/content/LayerMask.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::content {

using json = nlohmann::json;

/// Names of an enumeration's values, so files may spell them. Specialise with
/// `static inline const std::vector<std::pair<E, const char*>> names = {...};`
template <class E>
struct EnumNames {
    static constexpr bool defined = false;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

/// A template object named by asset path ("Templates/Crate").
struct TemplateRef {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

/// What a visitor asks of the loader that runs it.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    /// An object by its path in the file being read; null if there is none.
    virtual GameObject* ResolveObject(std::string_view path) = 0;
    /// A component of `object` by registered type name; null if it has none.
    virtual Component* ResolveComponentByType(GameObject& object, std::string_view typeName) = 0;
    /// A data asset by asset path (loaded on first use); throws ContentError when it cannot be.
    virtual DataAsset* ResolveAsset(std::string_view path) = 0;
    /// Checks that a template file exists (throws ContentError otherwise).
    virtual void CheckTemplate(std::string_view path) = 0;
    /// Binds an event call's invoke to its target; `entry` reads the call's own members
    /// (its argument). Throws ContentError when it cannot.
    virtual void BindEvent(EventCall& call, class FieldVisitor& entry) = 0;
    /// The layer table layer masks are read with; null when there is none.
    virtual const LayerNames* layers() = 0;
    /// The path by which `object` is named in the file being written.
    virtual std::string PathOf(const GameObject& object) = 0;
};

template <class T>
concept HasFields = requires(T& t, class FieldVisitor& v) {
    t.Fields(v);
};

/// A field's name as errors spell it: a member ("speed") or an element of a list field
/// ("points[2]", "keys[0][1]"). Put into words only when a read fails.
struct FieldName {
    std::string_view member;
    /// For an element: the name of the list it is in, and its place there.
    const FieldName* list = nullptr;
    std::size_t index = 0;

    std::string Text() const;
};

class FieldVisitor {
public:
    /// A reader over `in`, reporting errors as "<file>: <where>".
    FieldVisitor(const json& in, ReferenceResolver* refs, std::string file, std::string where)
        : _in(&in), _refs(refs), _ownFile(std::move(file)), _ownWhere(std::move(where)) {
        _file = _ownFile;
    }
    /// Spells out where a reader reads, from what it was given as `context`.
    using DescribePlace = std::string (*)(const void* context);
    /// A reader over `in` in the file named `file` (which must outlive it), whose place in the
    /// file `describe(context)` spells out, only when a read fails.
    FieldVisitor(const json& in, ReferenceResolver* refs, std::string_view file,
                 DescribePlace describe, const void* context)
        : _in(&in), _refs(refs), _file(file), _describe(describe), _context(context) {}
    /// A writer into `out`.
    FieldVisitor(json& out, ReferenceResolver* refs) : _out(&out), _refs(refs) {}

    FieldVisitor(const FieldVisitor&) = delete;
    FieldVisitor& operator=(const FieldVisitor&) = delete;

    bool reading() const { return _in != nullptr; }

    /// Visits one field. When reading, a field missing from the file keeps its value.
    template <class T>
    void Field(std::string_view name, T& value) {
        if (_in) {
            auto it = _in->find(name);
            if (it == _in->end())
                return;
            NoteSeen(&it.key());
            Read(*it, value, FieldName{it.key()});
        } else {
            Write((*_out)[std::string(name)], value);
        }
    }

    /// Whether the object read holds a member of this name.
    bool Has(std::string_view name) const { return _in && _in->is_object() && _in->contains(name); }

    /// Fails the load if the object read holds members that were not visited (other than
    /// those in `allowed`).
    void RejectUnknown(std::initializer_list<std::string_view> allowed = {}) const;

    [[noreturn]] void Fail(const std::string& field, const std::string& what) const;
    std::string_view file() const { return _file; }
    /// The place in the file this visitor reads.
    std::string where() const;
    ReferenceResolver* refs() const { return _refs; }

private:
    // A reader of a member or element of the one that makes it, named after it.
    FieldVisitor(const json& in, const FieldVisitor& outer, const FieldName& field)
        : _in(&in), _refs(outer._refs), _file(outer._file), _outer(&outer), _outerField(&field) {}

    template <class T>
    void Read(const json& j, T& out, const FieldName& field);
    template <class T>
    void Write(json& j, const T& in);

    void Expect(bool ok, const FieldName& field, const char* kind) const {
        if (!ok)
            FailExpected(field, kind);
    }
    // Out of line: inlined into every Read, gcc 12 took the string it builds for an overflow.
    [[noreturn]] void FailExpected(const FieldName& field, const char* kind) const;
    [[noreturn]] void Fail(const FieldName& field, const std::string& what) const {
        Fail(field.Text(), what);
    }
    static bool IsNumber(const json& j) { return j.is_number(); }

    void NoteSeen(const std::string* key) {
        if (_seenCount < _seen.size())
            _seen[_seenCount] = key;
        else
            _seenMore.push_back(key);
        ++_seenCount;
    }
    bool WasSeen(const std::string* key) const;

    const json* _in = nullptr;
    json* _out = nullptr;
    ReferenceResolver* _refs = nullptr;
    // Where the reader reads: the file, and the place in it, given as text, by a describing
    // function, or as a member or element of the outer reader.
    std::string _ownFile;
    std::string _ownWhere;
    std::string_view _file;
    DescribePlace _describe = nullptr;
    const void* _context = nullptr;
    const FieldVisitor* _outer = nullptr;
    const FieldName* _outerField = nullptr;
    // The members of the object read that a field took, by their keys in it: the first few
    // in place, the rest beside.
    std::array<const std::string*, 16> _seen{};
    std::size_t _seenCount = 0;
    std::vector<const std::string*> _seenMore;
};

// ---- reading ------------------------------------------------------------------------------

template <class T>
void FieldVisitor::Read(const json& j, T& out, const FieldName& field) {
    if constexpr (std::is_same_v<T, bool>) {
        Expect(j.is_boolean(), field, "true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_number_integer()) {
            out = static_cast<T>(j.get<int>());
        } else if constexpr (EnumNames<T>::defined) {
            Expect(j.is_string(), field, "a name or a number");
            for (auto& [v, n] : EnumNames<T>::names)
                if (j.get<std::string>() == n) {
                    out = v;
                    return;
                }
            Fail(field, "unknown value '" + j.get<std::string>() + "'");
        } else {
            Fail(field, "expected a whole number");
        }
    } else if constexpr (std::is_integral_v<T>) {
        Expect(j.is_number_integer(), field, "a whole number");
        out = j.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        Expect(IsNumber(j), field, "a number");
        out = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        Expect(j.is_string(), field, "a string");
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, Vec2>) {
        Expect(j.is_array() && j.size() == 2 && IsNumber(j[0]) && IsNumber(j[1]), field, "[x, y]");
        out = {j[0].get<float>(), j[1].get<float>()};
    } else if constexpr (std::is_same_v<T, Vec3>) {
        Expect(j.is_array() && (j.size() == 2 || j.size() == 3), field, "[x, y, z]");
        for (auto& e : j) Expect(IsNumber(e), field, "[x, y, z]");
        out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
    } else if constexpr (std::is_same_v<T, Color>) {
        if (j.is_string()) {
            // "#rrggbb" or "#rrggbbaa"
            std::string s = j.get<std::string>();
            Expect(!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9), field,
                   "a colour");
            unsigned v = 0;
            try {
                v = static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16));
            } catch (...) {
                Fail(field, "expected a colour");
            }
            out = s.size() == 7 ? Color::Hex(v) : Color::Hex(v >> 8, (v & 0xff) / 255.0f);
            return;
        }
        Expect(j.is_array() && (j.size() == 3 || j.size() == 4), field, "[r, g, b, a]");
        for (auto& e : j) Expect(IsNumber(e), field, "[r, g, b, a]");
        out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
               j.size() == 4 ? j[3].get<float>() : 1.0f};
    } else if constexpr (std::is_same_v<T, Rect>) {
        Expect(j.is_array() && j.size() == 4, field, "[x, y, width, height]");
        for (auto& e : j) Expect(IsNumber(e), field, "[x, y, width, height]");
        out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    } else if constexpr (std::is_same_v<T, json>) {
        out = j;
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        if (j.is_null()) {
            out = {};
            return;
        }
        Expect(j.is_string(), field, "a template path");
        out.path = j.get<std::string>();
        try {
            if (_refs)
                _refs->CheckTemplate(out.path);
        } catch (const ContentError& e) {
            Fail(field, e.what());
        }
    } else if constexpr (std::is_same_v<T, EventList>) {
        Expect(j.is_array(), field, "a list of calls");
        out.calls().clear();
        for (size_t i = 0; i < j.size(); ++i) {
            const json& c = j[i];
            auto isString = [&](const char* key) { return c.contains(key) && c[key].is_string(); };
            Expect(c.is_object() && isString("target") && isString("operation") &&
                       (!c.contains("component") || c["component"].is_string()),
                   field,
                   "calls of the form {\"target\", \"component\", \"operation\", \"argument\"}");
            EventCall call;
            call.target = c.value("target", "");
            call.component = c.value("component", "GameObject");
            call.operation = c.value("operation", "");
            if (c.contains("argument"))
                call.argument = c["argument"];
            if (_refs) {
                const FieldName element{{}, &field, i};
                FieldVisitor entry(c, *this, element);
                _refs->BindEvent(call, entry);
                entry.RejectUnknown({"target", "component", "operation"});
            }
            out.calls().push_back(std::move(call));
        }
    } else if constexpr (std::is_same_v<T, LayerMask>) {
        Expect(j.is_array(), field, "a list of layer names");
        const LayerNames* names = _refs ? _refs->layers() : nullptr;
        out.bits = 0;
        for (auto& e : j) {
            Expect(e.is_string(), field, "a list of layer names");
            int layer = names ? names->NameToLayer(e.get<std::string>()) : -1;
            if (layer < 0 || layer >= LayerMask::kMaxLayers)
                Fail(field, "no layer '" + e.get<std::string>() + "'" +
                                (names ? "" : " (no layer table was given)"));
            out.bits |= 1u << layer;
        }
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_base_of_v<GameObject, std::remove_pointer_t<T>>) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        Expect(j.is_string(), field, "an object path");
        GameObject* o = _refs ? _refs->ResolveObject(j.get<std::string>()) : nullptr;
        if (!o)
            Fail(field, "no object at '" + j.get<std::string>() + "'");
        out = o;
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
        using C = std::remove_pointer_t<T>;
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        std::string path, type;
        if (j.is_string()) {
            path = j.get<std::string>();
        } else {
            Expect(j.is_object() && j.contains("ref") && j["ref"].is_string(), field,
                   "an object path or {\"ref\": path, \"component\": type}");
            path = j["ref"].get<std::string>();
            if (j.contains("component")) {
                Expect(j["component"].is_string(), field, "a component type name");
                type = j["component"].get<std::string>();
            }
        }
        GameObject* o = _refs ? _refs->ResolveObject(path) : nullptr;
        if (!o)
            Fail(field, "no object at '" + path + "'");
        C* c = nullptr;
        if (!type.empty()) {
            c = dynamic_cast<C*>(_refs->ResolveComponentByType(*o, type));
        } else {
            c = o->GetComponent<C>();
        }
        if (!c)
            Fail(field, "the object at '" + path + "' has no fitting component" +
                            (type.empty() ? "" : " " + type));
        out = c;
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_base_of_v<DataAsset, std::remove_pointer_t<T>>) {
        using A = std::remove_pointer_t<T>;
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        Expect(j.is_string(), field, "an asset path");
        DataAsset* a = nullptr;
        try {
            a = _refs ? _refs->ResolveAsset(j.get<std::string>()) : nullptr;
        } catch (const ContentError& e) {
            Fail(field, e.what());
        }
        A* typed = dynamic_cast<A*>(a);
        if (!typed)
            Fail(field, "'" + j.get<std::string>() + "' is not an asset of the expected type");
        out = typed;
    } else if constexpr (IsVector<T>::value) {
        Expect(j.is_array(), field, "a list");
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) Read(j[i], out[i], FieldName{{}, &field, i});
    } else if constexpr (HasFields<T>) {
        Expect(j.is_object(), field, "an object");
        FieldVisitor nested(j, *this, field);
        out.Fields(nested);
        nested.RejectUnknown();
    } else {
        static_assert(sizeof(T) == 0, "no way to read this field type");
    }
}

// ---- writing ------------------------------------------------------------------------------

template <class T>
void FieldVisitor::Write(json& j, const T& in) {
    if constexpr (std::is_enum_v<T>) {
        if constexpr (EnumNames<T>::defined) {
            for (auto& [v, n] : EnumNames<T>::names)
                if (v == in) {
                    j = n;
                    return;
                }
        }
        j = static_cast<int>(in);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                         std::is_same_v<T, json>) {
        j = in;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        j = json::array({in.x, in.y});
    } else if constexpr (std::is_same_v<T, Vec3>) {
        j = json::array({in.x, in.y, in.z});
    } else if constexpr (std::is_same_v<T, Color>) {
        j = json::array({in.r, in.g, in.b, in.a});
    } else if constexpr (std::is_same_v<T, Rect>) {
        j = json::array({in.x, in.y, in.width, in.height});
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        j = in.path.empty() ? json(nullptr) : json(in.path);
    } else if constexpr (std::is_same_v<T, EventList>) {
        j = json::array();
        for (auto& c : in.calls()) {
            json e = {{"target", c.target}, {"component", c.component}, {"operation", c.operation}};
            if (!c.argument.is_null())
                e["argument"] = c.argument;
            j.push_back(e);
        }
    } else if constexpr (std::is_same_v<T, LayerMask>) {
        // By name; a layer the table does not name (or with no table) by its number.
        const LayerNames* names = _refs ? _refs->layers() : nullptr;
        j = json::array();
        for (int layer = 0; layer < LayerMask::kMaxLayers; ++layer) {
            if (!in.Contains(layer))
                continue;
            const std::string& name = names ? names->LayerToName(layer) : std::string();
            j.push_back(name.empty() ? json(layer) : json(name));
        }
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_base_of_v<GameObject, std::remove_pointer_t<T>>) {
        j = in && _refs ? json(_refs->PathOf(*in)) : json(nullptr);
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
        if (!in || !_refs) {
            j = nullptr;
            return;
        }
        j = {{"ref", _refs->PathOf(in->gameObject())}};
        if (!in->TypeName().empty())
            j["component"] = in->TypeName();
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_base_of_v<DataAsset, std::remove_pointer_t<T>>) {
        j = in ? json(in->assetPath()) : json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        j = json::array();
        for (auto& e : in) {
            json item;
            Write(item, e);
            j.push_back(item);
        }
    } else if constexpr (HasFields<T>) {
        j = json::object();
        FieldVisitor nested(j, _refs);
        const_cast<T&>(in).Fields(nested);
    } else {
        static_assert(sizeof(T) == 0, "no way to write this field type");
    }
}

}  // namespace engine::content
