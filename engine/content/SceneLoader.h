#pragma once
// Builds scenes and template objects from their files.
//
// A scene file (assets/Scenes/NAME.json):
//   { "objects": [ OBJECT, ... ] }
// An object:
//   { "name": "Player", "layer": "Player", "active": true, "tag": "",
//     "transform": { "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z] },
//     "components": [ { "type": "SpriteRenderer", "enabled": true, FIELD: VALUE, ... } ],
//     "children": [ OBJECT, ... ],
//     "template": "Templates/Crate",    (instead of components/children: a copy of it)
//     "overrides": [ { "child": "Label", "component": "WorldText", "fields": { ... } } ] }
// A template file (assets/Templates/NAME.json) holds one OBJECT. A copy's overrides set
// editor fields of its components (of its root, or of the object at "child" below it) on top
// of the template's values; an unknown child, component or field fails the load.
//
// References name objects by their path in the file ("Canvas/Panel/Button"), data assets and
// templates by asset path. The objects of a template copy are named by the copy's path in
// the file that holds it ("Gate/Label"); an override's references are paths in that file
// too. A layer mask is a list of layer names, read with the asset database's layer table.
//
// Loading a scene: every object is built held, fields are read, the scene's installer (a
// component implementing IInstaller, if any) fills a child scope of the parent scope, the
// scope is built, every component with a `Construct` gets its collaborators, the objects are
// released (creation and enable hooks), then the scope's initialise hooks run. Any error
// fails the whole load with a ContentError naming the file and the place inside it, and
// leaves no scene behind.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextHash.h"
#include "engine/di/Container.h"

namespace engine::content {

/// A component that fills the service scope of its scene.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(di::Container& container) = 0;
};

class SceneLoader : public FrameSystem {
public:
    SceneLoader(Runtime& runtime, ComponentRegistry& registry, AssetDatabase& assets);
    ~SceneLoader() override;

    /// Loads assets/Scenes/NAME.json as a new scene. `parentScope` is the scope its own
    /// scope hangs under (null for the start scene, whose installer fills the project
    /// scope). Throws ContentError; a failed load leaves nothing behind.
    Scene& LoadScene(std::string_view name, di::Container* parentScope, bool persistent = false);

    /// Builds a scene from JSON already in memory (tests); `fileName` names it in errors.
    Scene& LoadSceneFromJson(const nlohmann::json& file, std::string sceneName,
                             std::string fileName, di::Container* parentScope,
                             bool persistent = false);

    /// Makes a copy of a template object in `scene`, under `parent` (or at the roots), at
    /// `position` (world), with its components given their collaborators from the scene's
    /// scope. The copy is active when the template's root is. Throws ContentError.
    GameObject& Instantiate(const TemplateRef& templ, Scene& scene, GameObject* parent = nullptr);
    GameObject& Instantiate(const TemplateRef& templ, Scene& scene, GameObject* parent,
                            Vec3 position);
    /// The same, but the copy is made switched off (its root's own flag off), so none of its
    /// creation or enable hooks runs until someone activates it: pools build their copies so.
    /// Its components have their collaborators all the same.
    GameObject& InstantiateInactive(const TemplateRef& templ, Scene& scene,
                                    GameObject* parent = nullptr);

    /// Called for every scene this loader builds, after its components have their
    /// collaborators and before any of them wakes (the application switches parts off here).
    std::function<void(Scene&)> beforeRelease;

    /// The service scope of a loaded scene (the project scope for the start scene).
    di::Container* ScopeOf(const Scene& scene) const;
    /// The project scope (the start scene's).
    di::Container* projectScope() const { return _projectScope; }

    ComponentRegistry& registry() const { return *_registry; }
    AssetDatabase& assets() const { return *_assets; }

    void OnSceneUnloading(Scene& scene) override;
    void OnFrameEnd(Runtime&) override;

private:
    struct Build;
    // A template as every copy of it is made from: its tree, read once, and its file's name.
    struct LoadedTemplate {
        nlohmann::json tree;
        std::string file;
    };
    const LoadedTemplate& TemplateOf(std::string_view path);
    GameObject& InstantiateAt(const TemplateRef& templ, Scene& scene, GameObject* parent,
                              const Vec3* position, bool active = true);

    Runtime* _runtime;
    ComponentRegistry* _registry;
    AssetDatabase* _assets;
    std::unordered_map<const Scene*, std::unique_ptr<di::Container>> _scopes;
    std::unordered_map<const Scene*, di::Container*> _scopeOf;
    di::Container* _projectScope = nullptr;
    std::unordered_map<std::string, LoadedTemplate, TextHash, std::equal_to<>> _templates;
    std::vector<std::unique_ptr<di::Container>> _endedScopes;  // freed once their objects are gone
};

}  // namespace engine::content
