/*
 * Turns JSON trees into held game objects in two passes. The first makes objects and components
 * and notes the path of each object; the second reads the component fields, once the paths they
 * may refer to are known. Both passes run inside a Build, which lives for one scene load or one
 * template copy and points into the JSON, so the JSON must outlive it. After them, components get
 * their collaborators and the objects are released. The loader itself keeps what lasts between
 * calls: the parsed templates, and the scope of each scene until that scene unloads.
 */
#include "engine/content/SceneLoader.h"

#include <deque>
#include <set>

#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/WeakRef.h"

namespace engine::content {

using nlohmann::json;

namespace {

const std::set<std::string> kOverrideMembers = {"child", "component", "fields"};

// The members an object may have, found in one walk over it.
struct ObjectMembers {
    // Null means the file lacks the member. A JSON null still gives a non-null pointer here, and
    // then fails the check of its kind in BuildObject. The pointers lead into the walked tree and
    // are good only while it lives.
    const json* name = nullptr;
    const json* layer = nullptr;
    const json* tag = nullptr;
    const json* active = nullptr;
    const json* transform = nullptr;
    const json* components = nullptr;
    const json* children = nullptr;
    const json* templ = nullptr;
    const json* overrides = nullptr;

    // The slot of the member called `key`; null for a name objects do not have.
    const json** Slot(std::string_view key) {
        // The length picks the candidates, so a key is compared with two names at most: "children"
        // has 8 characters and meets only "children" and "template". A new member needs a field
        // above and a case here, or BuildObject rejects it as unknown.
        switch (key.size()) {
            case 3:
                return key == "tag" ? &tag : nullptr;
            case 4:
                return key == "name" ? &name : nullptr;
            case 5:
                return key == "layer" ? &layer : nullptr;
            case 6:
                return key == "active" ? &active : nullptr;
            case 8:
                return key == "children" ? &children : key == "template" ? &templ : nullptr;
            case 9:
                return key == "transform" ? &transform : key == "overrides" ? &overrides : nullptr;
            case 10:
                return key == "components" ? &components : nullptr;
            default:
                return nullptr;
        }
    }
};

// Where an object is in its file, for errors: "objects[0] (Canvas).children[1] (Canvas/Panel)".
// Only its path is kept as text; the rest is spelled out when something fails, so that
// building an object does not build a string for every object above it.
struct ObjectPlace {
    // Not owned: it points to another entry of Build::places.
    const ObjectPlace* parent = nullptr;  // the object this one is a child of
    const char* list = nullptr;           // at the top of a scene: "objects"; a template: null
    std::size_t index = 0;                // in the parent's children or in the scene's objects
    std::string path;                     // the object's path in its file, once known

    // The place without the object's own path: "objects[0]", "template", "... .children[1]".
    std::string Where() const {
        // Climbs to the top through the parents' Text(). Their paths are known by then, because
        // BuildObject sets an object's path before it goes on to the children.
        if (parent)
            return parent->Text() + ".children[" + std::to_string(index) + "]";
        if (list)
            return std::string(list) + "[" + std::to_string(index) + "]";
        return "template";
    }
    // For use once BuildObject has set the path; failures before that use Where(), which would
    // otherwise be followed by empty brackets.
    std::string Text() const { return Where() + " (" + path + ")"; }
};

// The names inside one file: a scene, or one template copy within it.
struct Namespace {
    // The objects are not owned. The transparent hash and comparison let ResolveObject look up a
    // string_view without making a string of it.
    std::unordered_map<std::string, GameObject*, TextHash, std::equal_to<>> byPath;
    GameObject* root = nullptr;  // for templates: the copy's root ("" prefix otherwise)
    std::string file;
};

// One set of component fields waiting to be read. The reading waits until the whole tree is built,
// so a field may refer to an object that comes later in the file. `fields` points into the JSON
// and is not a copy.
struct PendingFields {
    Component* component;
    const ComponentType* type;
    const json* fields;
    Namespace* ns;
    // Where the fields are, for errors: the component's object and its place in the object's
    // list, or (an override) the place spelled out.
    const ObjectPlace* objectPlace = nullptr;
    std::size_t index = 0;
    std::string where;
    bool overriding = false;  // a template copy's override: fields only, no "type"/"enabled"

    static std::string Describe(const void* pending) {
        const auto& p = *static_cast<const PendingFields*>(pending);
        // Only overrides leave objectPlace null; their text was spelled out when AddOverrides
        // queued them.
        if (!p.objectPlace)
            return p.where;
        return p.objectPlace->Text() + ".components[" + std::to_string(p.index) + "] " +
               p.type->name;
    }
};

}  // namespace

// The working state of one scene load or one template copy. BuildObject fills `pending` and
// `created`, ReadFields works through `pending`, and the caller then injects into `created`. While
// fields are read it also answers their references, as the ReferenceResolver.
struct SceneLoader::Build : ReferenceResolver {
    SceneLoader& loader;
    Scene& scene;
    // Held by pointer, so that a Namespace stays where it is when the vector grows: BuildObject
    // and PendingFields keep references and pointers to them.
    std::vector<std::unique_ptr<Namespace>> namespaces;
    // The order matters: entries are read front to back, so a later one sets its values over an
    // earlier one's.
    std::vector<PendingFields> pending;
    // In build order: an object's components, then those of its children. Components from template
    // copies are in it too.
    std::vector<Component*> created;
    std::vector<json> keepAlive;     // template texts referred to by pending reads
    // A deque, because adding at its end does not move the earlier entries. Child places,
    // PendingFields and BuildObject's own `path` reference all point at entries while more are
    // added.
    std::deque<ObjectPlace> places;  // where each object is in its file, for errors
    // Set only while ReadFields runs; without it ResolveObject finds nothing.
    Namespace* current = nullptr;
    // Counts children and nested template copies alike.
    int depth = 0;
    // The first object this build made: the top of everything it makes, so destroying it
    // takes back a copy that failed part-way.
    GameObject* first = nullptr;

    Build(SceneLoader& l, Scene& s) : loader(l), scene(s) {}

    Namespace& NewNamespace(std::string file) {
        namespaces.push_back(std::make_unique<Namespace>());
        namespaces.back()->file = std::move(file);
        return *namespaces.back();
    }

    [[noreturn]] static void Fail(const std::string& file, const std::string& where,
                                  const std::string& what) {
        throw ContentError(file + ": " + where + ": " + what);
    }

    // An object holding only the given members.
    static void ExpectMembers(const json& j, const std::set<std::string>& members,
                              const std::string& file, const std::string& where,
                              const char* notAnObject) {
        if (!j.is_object())
            Fail(file, where, notAnObject);
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!members.count(it.key()))
                Fail(file, where, "unknown member '" + it.key() + "'");
    }

    // A callback for FieldVisitor, so the text is made only when it is asked for. The pointer must
    // be to an ObjectPlace, as ReadTransform passes it.
    static std::string TransformPlace(const void* objectPlace) {
        return static_cast<const ObjectPlace*>(objectPlace)->Text() + ".transform";
    }

    static void ReadTransform(const json& t, GameObject& o, const std::string& file,
                              const ObjectPlace& where) {
        if (!t.is_object())
            Fail(file, where.Text() + ".transform", "expected an object");
        // Starts from the values the object already has, so members left out keep them. For a
        // template copy these are the template's: a copy that gives only "position" keeps the
        // template's rotation and scale.
        Vec3 position = o.transform().localPosition();
        Vec3 scale = o.transform().localScale();
        Vec3 rotation = o.transform().localEulerAngles();
        FieldVisitor v(t, nullptr, file, &TransformPlace, &where);
        v.Field("position", position);
        // Rotation and scale may be written as one number (z angle; uniform scale).
        if (auto r = t.find("rotation"); r != t.end() && r->is_number())
            rotation = {0, 0, r->get<float>()};
        else
            v.Field("rotation", rotation);
        // A single number scales x and y and leaves z at 1: 2 gives (2, 2, 1). In the same way a
        // rotation of 90 gives (0, 0, 90).
        if (auto k = t.find("scale"); k != t.end() && k->is_number())
            scale = {k->get<float>(), k->get<float>(), 1};
        else
            v.Field("scale", scale);
        // The two names are allowed here because their number forms are read straight from the
        // JSON, without going through the visitor.
        v.RejectUnknown({"rotation", "scale"});
        o.transform().SetLocalPosition(position);
        o.transform().SetLocalEulerAngles(rotation);
        o.transform().SetLocalScale(scale);
    }

    // The place of the next object built: at the top of a scene (in "objects"), the root of a
    // template (no list), or a child of the object at `parent`.
    ObjectPlace& NewPlace(const ObjectPlace* parent, const char* list, std::size_t index) {
        return places.emplace_back(ObjectPlace{parent, list, index, {}});
    }

    // Builds one object and everything below it, and returns it still held. `prefix` is the path
    // of the object above it in the same file, empty for a root. A "template" member makes it call
    // itself on the template's tree with a new Namespace, so paths inside the template stay apart
    // from those of this file.
    GameObject& BuildObject(const json& j, GameObject* parent, Namespace& ns,
                            const std::string& prefix, ObjectPlace& at) {
        // Level 64 still passes and level 65 fails. A template that contains itself goes one level
        // deeper with each copy, so this is what ends it.
        if (++depth > 64)
            Fail(ns.file, at.Where(), "objects nested too deep (a template that contains itself?)");
        if (!j.is_object())
            Fail(ns.file, at.Where(), "expected an object");
        ObjectMembers m;
        // One walk both finds the members and rejects unknown ones.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const json** slot = m.Slot(it.key());
            if (!slot)
                Fail(ns.file, at.Where(), "unknown member '" + it.key() + "'");
            *slot = &*it;
        }
        if (m.name && !m.name->is_string())
            Fail(ns.file, at.Where(), "'name' must be a string");
        std::string name =
            m.name ? m.name->get_ref<const std::string&>() : std::string("GameObject");
        // The children get this path as their prefix: "Panel" under "Canvas" becomes
        // "Canvas/Panel", and its child "Button" becomes "Canvas/Panel/Button".
        at.path = prefix.empty() ? name : prefix + "/" + name;
        const std::string& path = at.path;

        GameObject* obj = nullptr;
        if (m.templ) {
            if (!m.templ->is_string())
                Fail(ns.file, at.Text(), "'template' must be a template path");
            if (m.components || m.children)
                Fail(ns.file, at.Text(),
                     "an object copied from a template has no components or children of its own");
            const std::string& templ = m.templ->get_ref<const std::string&>();
            const LoadedTemplate* tj = nullptr;
            // Caught and thrown again so that the message starts with the file and object that
            // asked for the template, and not only with the template itself.
            try {
                tj = &loader.TemplateOf(templ);
            } catch (const ContentError& e) {
                Fail(ns.file, at.Text(), e.what());
            }
            Namespace& inner = NewNamespace(tj->file);
            // The copy's root is created directly under this object's parent, so no extra object
            // stands between them. Its place has no parent, so errors inside the template are told
            // from "template" on, with the template's file name.
            obj = &BuildObject(tj->tree, parent, inner, "", NewPlace(nullptr, nullptr, 0));
            inner.root = obj;
            // The copy's objects are named in this file under the copy's own path.
            std::string innerRoot = obj->name();
            // Puts the template's paths into this file's names. With a template root "Crate"
            // copied as "Yard/Box", "Crate" becomes "Yard/Box" and "Crate/Lid" becomes
            // "Yard/Box/Lid". This must come before AddOverrides, which looks its targets up under
            // these names.
            for (auto& [innerPath, o] : inner.byPath) {
                if (innerPath == innerRoot)
                    ns.byPath[path] = o;
                else if (innerPath.starts_with(innerRoot + "/"))
                    ns.byPath[path + innerPath.substr(innerRoot.size())] = o;
            }
            // Renamed only after innerRoot was taken. The paths in inner.byPath keep the
            // template's own root name, so the template's references still resolve.
            obj->SetName(name.empty() ? obj->name() : name);
            if (m.overrides)
                AddOverrides(*m.overrides, path, ns, at.Text());
        } else {
            if (m.overrides)
                Fail(ns.file, at.Text(), "only a copy of a template has overrides");
            obj = parent ? &scene.CreateHeldObject(std::move(name), parent)
                         : &scene.CreateHeldObject(std::move(name));
            if (!first)
                first = obj;
            if (m.components) {
                const json& comps = *m.components;
                if (!comps.is_array())
                    Fail(ns.file, at.Text(), "'components' must be a list");
                for (size_t i = 0; i < comps.size(); ++i) {
                    const json& c = comps[i];
                    auto cw = [&] { return at.Text() + ".components[" + std::to_string(i) + "]"; };
                    auto typeMember = c.is_object() ? c.find("type") : c.end();
                    if (!c.is_object() || typeMember == c.end() || !typeMember->is_string())
                        Fail(ns.file, cw(), "a component needs a \"type\"");
                    const std::string& typeName = typeMember->get_ref<const std::string&>();
                    const ComponentType* type = loader._registry->Find(typeName);
                    if (!type)
                        Fail(ns.file, cw(), "unknown component type '" + typeName + "'");
                    // A type without `create` can still be named by an override or an event, since
                    // those look for a component that is an instance of it.
                    if (!type->create)
                        Fail(ns.file, cw(),
                             "'" + typeName + "' names a base class; use one of its subclasses");
                    auto made = type->create();
                    ComponentAccess::SetTypeName(*made, typeName);
                    if (auto enabled = c.find("enabled"); enabled != c.end()) {
                        if (!enabled->is_boolean())
                            Fail(ns.file, cw(), "'enabled' must be true or false");
                        made->SetEnabled(enabled->get<bool>());
                    }
                    Component& comp = obj->AddComponent(std::move(made));
                    created.push_back(&comp);
                    // Only queued here. The component's whole JSON object is handed over, with its
                    // "type" and "enabled", so ReadFields has to let those two through.
                    pending.push_back({&comp, type, &c, &ns, &at, i, {}, false});
                }
            }
            if (m.children) {
                const json& kids = *m.children;
                if (!kids.is_array())
                    Fail(ns.file, at.Text(), "'children' must be a list");
                for (size_t i = 0; i < kids.size(); ++i)
                    BuildObject(kids[i], obj, ns, path, NewPlace(&at, nullptr, i));
            }
        }
        // Entered after the children, and before any field is read. If two objects share a path,
        // the one entered last takes it.
        ns.byPath[path] = obj;
        // From here on the members apply to new objects and template copies alike. On a copy they
        // replace what the template set, and members left out leave the template's values alone.
        if (m.layer) {
            if (!m.layer->is_string())
                Fail(ns.file, at.Text(), "'layer' must be a string");
            obj->SetLayer(m.layer->get<std::string>());
        }
        if (m.tag) {
            if (!m.tag->is_string())
                Fail(ns.file, at.Text(), "'tag' must be a string");
            obj->SetTag(m.tag->get<std::string>());
        }
        if (m.active) {
            if (!m.active->is_boolean())
                Fail(ns.file, at.Text(), "'active' must be true or false");
            obj->SetActive(m.active->get<bool>());
        }
        if (m.transform)
            ReadTransform(*m.transform, *obj, ns.file, at);
        // Reached only on success. After a failure the count no longer matters, because the
        // exception ends the whole Build.
        --depth;
        return *obj;
    }

    // Overrides of a template copy's fields, written in the file that holds the copy:
    //   "overrides": [ { "child": "Label", "component": "WorldText", "fields": { ... } } ]
    // ("child" is a path below the copy's root; without it the root is meant). They are read
    // after the template's own values, with references resolved in this file.
    void AddOverrides(const json& list, const std::string& copyPath, Namespace& ns,
                      const std::string& here) {
        if (!list.is_array())
            Fail(ns.file, here, "'overrides' must be a list");
        for (size_t i = 0; i < list.size(); ++i) {
            const json& o = list[i];
            std::string ow = here + ".overrides[" + std::to_string(i) + "]";
            ExpectMembers(o, kOverrideMembers, ns.file, ow,
                          "expected {\"child\", \"component\", \"fields\"}");
            // contains() comes first because operator[] on a const json must not be used with a
            // missing key.
            if (o.contains("child") && !o["child"].is_string())
                Fail(ns.file, ow, "'child' must be a path below the copy");
            if (!o.contains("component") || !o["component"].is_string())
                Fail(ns.file, ow, "an override needs a \"component\" type");
            if (!o.contains("fields") || !o["fields"].is_object())
                Fail(ns.file, ow, "an override needs its \"fields\" as an object");
            std::string child = o.value("child", "");
            std::string typeName = o["component"].get<std::string>();
            // With the copy at "Gate", the child "Label" gives "Gate/Label", and no child gives
            // "Gate" itself.
            std::string target = child.empty() ? copyPath : copyPath + "/" + child;
            ow += " (" + target + ")";
            auto found = ns.byPath.find(target);
            if (found == ns.byPath.end())
                Fail(ns.file, ow, "the copy has no object '" + child + "'");
            if (!loader._registry->Find(typeName))
                Fail(ns.file, ow, "unknown component type '" + typeName + "'");
            Component* c = ResolveComponentByType(*found->second, typeName);
            if (!c)
                Fail(ns.file, ow, "no component " + typeName + " to override");
            // "component" may name a base class. The fields are then read with the type the
            // registry finds for the component itself, and with the named type only if it finds
            // none.
            const ComponentType* type = loader._registry->FindFor(*c);
            // Queued after the template's own components, which BuildObject has already added, so
            // the override's values are the last to be set.
            pending.push_back({c, type ? type : loader._registry->Find(typeName),
                               &o.find("fields").value(), &ns, nullptr, 0, ow + " " + typeName,
                               true});
        }
    }

    void ReadFields() {
        // Nothing may be added to `pending` during this loop: the visitor holds a pointer to the
        // current entry, and a growing vector would move it.
        for (auto& p : pending) {
            // Paths are looked up in the file the fields were written in: a template's fields see
            // the template's names, an override's fields see those of the file that holds the
            // copy.
            current = p.ns;
            FieldVisitor v(*p.fields, this, p.ns->file, &PendingFields::Describe, &p);
            if (p.type->fields)
                p.type->fields(*p.component, v);
            if (p.overriding)
                v.RejectUnknown();
            else
                v.RejectUnknown({"type", "enabled"});
        }
        current = nullptr;
    }

    // ReferenceResolver, answering for the file whose fields are being read.
    GameObject* ResolveObject(std::string_view path) override {
        if (!current)
            return nullptr;
        auto it = current->byPath.find(path);
        return it == current->byPath.end() ? nullptr : it->second;
    }
    Component* ResolveComponentByType(GameObject& object, std::string_view typeName) override {
        const ComponentType* t = loader._registry->Find(typeName);
        if (!t)
            return nullptr;
        // The first match in the object's component order wins, and a base class name matches its
        // subclasses.
        for (auto& c : object.components())
            if (t->isInstance(*c))
                return c.get();
        return nullptr;
    }
    DataAsset* ResolveAsset(std::string_view path) override { return loader._assets->Load(path); }
    // Called for its exception: a template that cannot be read fails the load now and not at its
    // first copy. The tree is read but not built, so a template may refer to itself in a field
    // without endless recursion.
    void CheckTemplate(std::string_view path) override { loader.TemplateOf(path); }
    const LayerNames* layers() override { return loader._assets->layerNames(); }
    // Looks up target, component and operation once, while the file is read, so mistakes in them
    // fail the load. The stored call holds only a weak reference and does nothing once its target
    // is gone.
    void BindEvent(EventCall& call, FieldVisitor& entry) override {
        GameObject* target = ResolveObject(call.target);
        if (!target)
            entry.Fail("target", "no object at '" + call.target + "'");
        // "GameObject" is no component type, so it is handled before the registry is asked.
        if (call.component == "GameObject") {
            if (call.operation != "SetActive")
                entry.Fail("operation", "GameObject offers only SetActive");
            if (!entry.Has("argument"))
                entry.Fail("argument", "SetActive needs true or false");
            bool value = false;
            entry.Field("argument", value);
            call.invoke = [object = WeakRef<GameObject>(target), value]() {
                if (object)
                    object->SetActive(value);
            };
            return;
        }
        const ComponentType* t = loader._registry->Find(call.component);
        if (!t)
            entry.Fail("component", "unknown component type '" + call.component + "'");
        Component* c = ResolveComponentByType(*target, call.component);
        if (!c)
            entry.Fail("component", "'" + call.target + "' has no component " + call.component);
        const Operation* op = ComponentRegistry::FindOperation(*t, call.operation);
        if (!op)
            entry.Fail("operation", call.component + " has no operation '" + call.operation + "'");
        // Fails both ways: an argument that is missing, and one the operation does not take.
        if (op->takesArgument != entry.Has("argument"))
            entry.Fail("argument", call.operation + (op->takesArgument ? " needs an argument"
                                                                       : " takes no argument"));
        // Bound now, while `entry` is still there to read the argument from; later calls use only
        // the result.
        auto run = op->bind(entry);
        call.invoke = [component = WeakRef<Component>(c), run]() {
            if (!component)
                return;
            // A standard exception from the operation is logged and stops here, so it does not
            // reach whoever raised the event.
            try {
                run(*component);
            } catch (const std::exception& e) {
                log::Error("Event call failed: {0}", e.what());
            }
        };
    }
    std::string PathOf(const GameObject& object) override { return object.Path(); }
};

namespace {
// Gives a built component its collaborators; a failure names the object and the component.
void InjectComponent(const ComponentType& type, Component& component, di::Container* scope) {
    // The path and type name are put in front of the container's message. The error type stays the
    // same, so the callers' handlers still catch it and add the file name.
    const std::string where = component.gameObject().Path() + " (" + type.name + "): ";
    if (!scope)
        throw di::ResolveError(where + "no service scope to give it its collaborators");
    try {
        type.inject(component, *scope);
    } catch (const di::ResolveError& e) {
        throw di::ResolveError(where + e.what());
    }
}
}  // namespace

// Keeps plain pointers, so all three must outlive the loader.
SceneLoader::SceneLoader(Runtime& runtime, ComponentRegistry& registry, AssetDatabase& assets)
    : _runtime(&runtime), _registry(&registry), _assets(&assets) {}

SceneLoader::~SceneLoader() = default;

// Reads a template on first use and answers from memory afterwards, so later changes to the file
// are not seen. If reading throws, nothing is stored and the next call tries again. The reference
// stays good as more templates are added, because an unordered_map does not move its elements;
// pending reads rely on that.
const SceneLoader::LoadedTemplate& SceneLoader::TemplateOf(std::string_view path) {
    if (auto it = _templates.find(path); it != _templates.end())
        return it->second;
    LoadedTemplate read{_assets->ReadJson(path), _assets->FileNameOf(path)};
    return _templates.emplace(std::string(path), std::move(read)).first->second;
}

Scene& SceneLoader::LoadScene(std::string_view name, di::Container* parentScope, bool persistent) {
    std::string assetPath = "Scenes/" + std::string(name);
    std::string fileName = _assets->FileNameOf(assetPath);
    std::optional<json> file = _assets->ReadJsonIfPresent(assetPath);
    if (!file)
        throw ContentError("no scene '" + std::string(name) + "' (" + fileName + ")");
    Scene& scene =
        LoadSceneFromJson(*file, std::string(name), std::move(fileName), parentScope, persistent);
    // Only now may the tree go: until LoadSceneFromJson returns, its Build points into it.
    _assets->Discard(std::move(*file));
    return scene;
}

Scene& SceneLoader::LoadSceneFromJson(const json& file, std::string sceneName, std::string fileName,
                                      di::Container* parentScope, bool persistent) {
    // These checks run before the scene is created, so they can throw with nothing to take back.
    if (!file.is_object() || !file.contains("objects") || !file["objects"].is_array())
        throw ContentError(fileName + ": a scene needs an \"objects\" list");
    for (auto it = file.begin(); it != file.end(); ++it)
        if (it.key() != "objects")
            throw ContentError(fileName + ": unknown member '" + it.key() + "'");

    Scene& scene = _runtime->CreateScene(sceneName, persistent);
    Build b(*this, scene);
    // Declared outside the try, so the scope still exists while the handlers below unload the
    // scene.
    std::unique_ptr<di::Container> ownScope;
    di::Container* scope = parentScope;
    try {
        Namespace& ns = b.NewNamespace(fileName);
        const json& objects = file["objects"];
        for (size_t i = 0; i < objects.size(); ++i)
            b.BuildObject(objects[i], nullptr, ns, "", b.NewPlace(nullptr, "objects", i));
        b.ReadFields();

        std::vector<IInstaller*> installers;
        for (Component* c : b.created)
            if (auto* inst = dynamic_cast<IInstaller*>(c))
                installers.push_back(inst);
        // A scene with no installer of its own shares its parent's scope. One without a parent
        // gets a scope even when it has no installer.
        if (!installers.empty() || !parentScope) {
            ownScope = std::make_unique<di::Container>(parentScope);
            scope = ownScope.get();
            // All installers add to the same scope, and must be done before Build() is called on
            // it.
            for (IInstaller* inst : installers) inst->InstallBindings(*scope);
        }
        scope->Build();
        for (Component* c : b.created) {
            const ComponentType* t = _registry->FindFor(*c);
            // Components bound as instances in the scope are left out here. The cast to void*
            // gives the address of the whole object, which is the same whichever base class
            // pointer it is reached through.
            if (t && t->inject && !scope->IsBoundInstance(dynamic_cast<const void*>(c)))
                InjectComponent(*t, *c, scope);
        }
    } catch (const di::ResolveError& e) {
        _runtime->UnloadScene(scene);
        throw ContentError(fileName + ": " + e.what());
    } catch (const nlohmann::json::exception& e) {
        // A value of a kind no check above caught: still an error of the file.
        _runtime->UnloadScene(scene);
        throw ContentError(fileName + ": malformed content: " + e.what());
    } catch (...) {
        // Errors such as ContentError from Fail already name the file and place, so they go on
        // unchanged.
        _runtime->UnloadScene(scene);
        throw;
    }

    // The first scene loaded without a parent provides the project scope; a later one does not
    // replace it while it lasts.
    if (!parentScope && !_projectScope)
        _projectScope = scope;
    // Recorded before the release below, so a creation hook that copies a template into this scene
    // finds its scope. This map holds the scope in use, which may be the parent's; _scopes holds
    // only scopes the scene owns.
    _scopeOf[&scene] = scope;
    if (ownScope)
        _scopes[&scene] = std::move(ownScope);

    if (beforeRelease)
        beforeRelease(scene);
    // Released in file order: creation and enable hooks run now.
    std::vector<GameObject*> roots;
    // Copied first, because hooks run by Release may add roots, and that would upset a walk over
    // scene.roots() itself.
    for (auto& r : scene.roots()) roots.push_back(r.get());
    for (GameObject* r : roots) scene.Release(*r);
    // Only for a scope of the scene's own; a shared parent scope is not initialised again here.
    if (_scopes.count(&scene))
        _scopes[&scene]->Initialize();
    log::Info("Scene {0} loaded", scene.name());
    return scene;
}

GameObject& SceneLoader::Instantiate(const TemplateRef& templ, Scene& scene, GameObject* parent) {
    return InstantiateAt(templ, scene, parent, nullptr);
}

GameObject& SceneLoader::Instantiate(const TemplateRef& templ, Scene& scene, GameObject* parent,
                                     Vec3 position) {
    return InstantiateAt(templ, scene, parent, &position);
}

GameObject& SceneLoader::InstantiateInactive(const TemplateRef& templ, Scene& scene,
                                             GameObject* parent) {
    return InstantiateAt(templ, scene, parent, nullptr, false);
}

// The common body of the public Instantiate calls. A null `position` leaves the root where the
// template puts it.
GameObject& SceneLoader::InstantiateAt(const TemplateRef& templ, Scene& scene, GameObject* parent,
                                       const Vec3* position, bool active) {
    if (templ.empty())
        throw ContentError("no template given");
    const LoadedTemplate& loaded = TemplateOf(templ.path);
    const json& j = loaded.tree;
    Build b(*this, scene);
    Namespace& ns = b.NewNamespace(loaded.file);
    GameObject* root = nullptr;
    // A copy that fails is taken back whole, also when it fails before its root is complete.
    auto takeBack = [&] {
        // `root` is of no use here, since it is still null when BuildObject throws. `first` is
        // null only if nothing had been created yet.
        if (b.first)
            _runtime->DestroyImmediate(*b.first);
    };
    try {
        root = &b.BuildObject(j, parent, ns, "", b.NewPlace(nullptr, nullptr, 0));
        // Placed before it wakes, so its creation hooks see where it stands.
        if (position)
            root->transform().SetPosition(*position);
        b.ReadFields();
        di::Container* scope = ScopeOf(scene);
        // A scene this loader has no scope for falls back to the project scope. If there is none
        // either, the first component that needs collaborators fails in InjectComponent.
        if (!scope)
            scope = _projectScope;
        // Installers inside a template are not run: a copy only takes from the scope and adds no
        // bindings to it.
        for (Component* c : b.created) {
            const ComponentType* t = _registry->FindFor(*c);
            if (t && t->inject)
                InjectComponent(*t, *c, scope);
        }
    } catch (const di::ResolveError& e) {
        takeBack();
        throw ContentError(ns.file + ": " + e.what());
    } catch (const nlohmann::json::exception& e) {
        takeBack();
        throw ContentError(ns.file + ": malformed content: " + e.what());
    } catch (...) {
        takeBack();
        throw;
    }
    // Switched off while still held, so releasing it wakes nothing.
    if (!active)
        root->SetActive(false);
    scene.Release(*root);
    return *root;
}

// Not owned by the caller; null for a scene that is not recorded here.
di::Container* SceneLoader::ScopeOf(const Scene& scene) const {
    auto it = _scopeOf.find(&scene);
    return it == _scopeOf.end() ? nullptr : it->second;
}

void SceneLoader::OnSceneUnloading(Scene& scene) {
    _scopeOf.erase(&scene);
    auto it = _scopes.find(&scene);
    // Scenes that share their parent's scope end here, so unloading them does not dispose a scope
    // others still use.
    if (it == _scopes.end())
        return;
    // The scope ends with its scene: dispose hooks run while its objects still exist.
    auto scope = std::move(it->second);
    _scopes.erase(it);
    // Cleared before Dispose(), so from here on the loader no longer hands out the ending scope,
    // not even to its dispose hooks.
    if (scope.get() == _projectScope)
        _projectScope = nullptr;
    scope->Dispose();
    // Disposed but not yet destroyed: objects of the scene may still point to services it owns
    // until the frame ends.
    _endedScopes.push_back(std::move(scope));
}

void SceneLoader::OnFrameEnd(Runtime&) {
    // Destroys the scopes of the scenes unloaded since the last call.
    _endedScopes.clear();
}

}  // namespace engine::content
