#pragma once
// One running game: its scenes, the clock, the random source and the frame loop.
//
// A frame, on one thread: frame begin (input, the screen's size, pointer events) ->
// first-frame hooks -> physics steps while the accumulated game time holds a fixed step
// (every component's OnPhysicsStep, then the world step and its contact events) -> OnFrame
// -> routines -> tweens -> OnLateFrame -> deferred destroys and scene unloads -> frame end
// (preferences, ended scene scopes, audio) -> drawing. Each phase calls the systems in the
// one order the frame host adds them in (engine/host/FrameHost.h).
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentSet.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeHash.h"

namespace engine {

class Runtime;
namespace host {
class FrameHost;
}

/// An engine service driven by the frame loop (physics, routines, tweens, audio, drawing).
/// Every hook has an empty default; systems run in the order the frame host added them.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    /// Start of the frame: input, the screen's size, pointer events.
    virtual void OnFrameBegin(Runtime&) {}
    /// One physics step of `step` game seconds, after every component's OnPhysicsStep.
    virtual void OnPhysicsStep(Runtime&, float /*step*/) {}
    /// After every component's OnFrame: timed routines and tasks.
    virtual void OnRoutines(Runtime&) {}
    /// After routines: tweens in game and unscaled time.
    virtual void OnTweens(Runtime&) {}
    /// After late hooks, destroys and unloads: preferences, ended scopes, audio.
    virtual void OnFrameEnd(Runtime&) {}
    /// Last: drawing.
    virtual void OnDraw(Runtime&) {}
    /// The application went to the background (true) or came back (false); called after
    /// every component has had its OnAppPause.
    virtual void OnAppPause(Runtime&, bool /*paused*/) {}
    /// The application lost (false) or regained (true) focus; called after every component
    /// has had its OnAppFocus.
    virtual void OnAppFocus(Runtime&, bool /*focused*/) {}
    /// An object stopped being active in the hierarchy (also called for each child).
    virtual void OnObjectDeactivated(GameObject&) {}
    /// An object is about to be freed (after its components' OnDestroy).
    virtual void OnObjectDestroyed(GameObject&) {}
    /// A scene is about to be unloaded; its objects are still there.
    virtual void OnSceneUnloading(Scene&) {}
};

/// The enabled components of one type, in the order they were enabled (see
/// Runtime::Enabled). A walk sees the list as it stood when it began, less those that
/// stopped being active and enabled since; enabling, disabling and destroying during the
/// walk are all fine.
template <class T>
class EnabledComponents {
public:
    class iterator {
    public:
        T* operator*() const { return static_cast<T*>(_set->entries()[_index].item); }
        /// The component the current item is (the same object, seen as a component).
        Component& component() const { return *_set->entries()[_index].component; }
        iterator& operator++() {
            _index = _set->Next(_index, _key, _limit);
            Settle();
            return *this;
        }
        bool operator==(const iterator& o) const { return _index == o._index; }
        bool operator!=(const iterator& o) const { return _index != o._index; }

    private:
        friend class EnabledComponents;
        iterator(const ComponentSet* set, size_t index, std::uint64_t limit)
            : _set(set), _index(index), _limit(limit) {
            Settle();
        }
        // Stops on an entry that is active and enabled now (an object being switched off
        // has components not yet told), or at the end.
        void Settle() {
            const auto& entries = _set->entries();
            while (_index < entries.size() && !entries[_index].component->IsActiveAndEnabled())
                _index = _set->Next(_index, entries[_index].key, _limit);
            if (_index < entries.size())
                _key = entries[_index].key;
            else
                _index = kEnd;
        }
        static constexpr size_t kEnd = static_cast<size_t>(-1);

        const ComponentSet* _set;
        size_t _index;
        std::uint64_t _limit;
        std::uint64_t _key = 0;
    };

    explicit EnabledComponents(const ComponentSet& set) : _set(&set), _limit(set.End()) {}
    iterator begin() const { return iterator(_set, _set->SkipHoles(0, _limit), _limit); }
    iterator end() const { return iterator(_set, iterator::kEnd, _limit); }
    /// Calls `f(T&, Component&)` for each.
    template <class F>
    void ForEach(F&& f) const {
        // The iterators' walk without their bookkeeping: the renderer runs this over every
        // drawable each frame.
        const ComponentSet& set = *_set;
        for (size_t i = set.SkipHoles(0, _limit); i < set.entries().size();) {
            const ComponentSet::Entry e = set.entries()[i];
            if (e.component->IsActiveAndEnabled())
                f(*static_cast<T*>(e.item), *e.component);
            i = set.Next(i, e.key, _limit);
        }
    }
    /// How many are listed, some of them perhaps mid-way through being switched off.
    size_t size() const { return _set->size(); }
    bool empty() const { return begin() == end(); }

private:
    const ComponentSet* _set;
    std::uint64_t _limit;
};

/// Facts about the application and settings the start-up sequence changes.
struct AppInfo {
    std::string version;
    std::string platform;
    bool debugBuild = true;
    int targetFrameRate = -1;
    int vSyncCount = 1;
};

class Runtime {
public:
    explicit Runtime(std::uint64_t seed = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one frame that lasted `frameSeconds` of real time.
    void Step(float frameSeconds);
    /// A number no other runtime of this process has had (an address can come back), for
    /// what is worked out once a frame and kept beside several runtimes.
    std::uint64_t id() const { return _id; }

    // Scenes.
    Scene& CreateScene(std::string name, bool persistent = false);
    /// Unloads the scene at the end of the current frame (at once outside a frame).
    void UnloadScene(Scene& scene);
    Scene* FindScene(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }

    /// What adding a system takes: only the frame host makes one, so every runtime's systems
    /// come from one place, in one order (engine/host/FrameHost.h).
    class SystemKey {
        friend class host::FrameHost;
        SystemKey() = default;
    };
    // Systems, owned by the runtime and freed after its scenes, last added first.
    template <class T, class... Args>
    T& AddSystem(SystemKey, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        _systems.push_back(std::move(owned));
        return ref;
    }
    /// The system of type T, or null.
    template <class T>
    T* GetSystem() const {
        for (auto& s : _systems)
            if (auto* t = dynamic_cast<T*>(s.get()))
                return t;
        return nullptr;
    }
    /// The system of type T. A runtime without one is a programmer error: it is reported
    /// and the program stops.
    template <class T>
    T& System() const {
        if (T* t = GetSystem<T>())
            return *t;
        MissingSystem(typeid(T));
    }

    // Time.
    const FrameTime& time() const { return _time; }
    float timeScale() const { return _time.timeScale; }
    void SetTimeScale(float scale) { _time.timeScale = scale < 0 ? 0 : scale; }
    /// Game seconds longer than this in one frame are dropped (a hitch does not become a leap).
    float maximumDeltaTime = 0.25f;

    /// The gameplay's random source: where enemies spawn, what drops, how fast each acts.
    Random& random() { return _random; }
    /// The random source of effects (particles, shake noise), apart from the gameplay's, so
    /// adding or removing an effect never moves what the gameplay draws for a given seed. It
    /// starts from the same seed: a scene whose gameplay draws nothing sees the effects it saw
    /// when they shared one source.
    Random& effectsRandom() { return _effectsRandom; }
    AppInfo& app() { return _app; }

    /// Asks the application to end after this frame.
    void Quit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

    /// Application events, delivered to every created component of an active object (pause
    /// and focus then to every system).
    void SendAppPause(bool paused);
    void SendAppFocus(bool focused);
    void SendAppQuit();

    /// Runs the deferred destroys and unloads now (the frame does this at its end).
    void FlushDestroys();
    /// Destroys an object and its children at once (loaders undoing a failed build).
    void DestroyImmediate(GameObject& object) { DestroyNow(object); }
    bool inFrame() const { return _inFrame; }

    /// Created components, in the order they were made (slots may be null). For rare
    /// questions only: what the frame needs is found through `Enabled`.
    const std::vector<Component*>& liveComponents() const { return _live; }

    /// How many components the next frame's phases will walk, over all of them: only enabled
    /// components of active objects, each in the phases whose hook it uses (a hook's first
    /// call tells whether it does) and the first-frame pass until it has had its first frame.
    size_t componentsInFrame() const {
        return _waitingFirstFrame.size() + _frameList.size() + _lateList.size() +
               _physicsList.size();
    }

    /// The enabled components of type T (a component class, or an interface components take
    /// on as a second base), in the order they were enabled. Kept as components are enabled,
    /// disabled and destroyed, never by walking the runtime: the first question about a type
    /// lists what is enabled by then, and from then on the list is kept up to date.
    template <class T>
    EnabledComponents<T> Enabled() const {
        return EnabledComponents<T>(ListOf(typeid(T), &AsItem<T>));
    }

private:
    friend class GameObject;
    friend class Component;
    friend class Scene;

    [[noreturn]] static void MissingSystem(const std::type_info& type);

    // One lookup by type: the components that are a T, filed under their enable stamps.
    using ItemCast = void* (*)(Component&);
    struct TypeList {
        ItemCast cast;
        ComponentSet set;
    };
    template <class T>
    static void* AsItem(Component& c) {
        return static_cast<void*>(dynamic_cast<T*>(&c));
    }
    const ComponentSet& ListOf(const std::type_info& type, ItemCast cast) const;
    // The lookups a component of this concrete class belongs in.
    const std::vector<TypeList*>& ListsOfClass(Component& c) const;
    // The component's OnEnable is about to run / its OnDisable is about to run (or it goes).
    void Track(Component& c);
    void Untrack(Component& c);
    // Destroyed, or to be destroyed at the frame's end: it gets no more frame hooks.
    static bool SitsOut(const Component& c);
    // It has had its first frame; it leaves the list of those waiting for it.
    void MarkStarted(Component& c);
    // After a per-frame hook ran: a component that turned out not to use it leaves its list.
    void DropIfUnused(Component& c, unsigned hook, ComponentSet& list);
    void ActivateComponents(GameObject& object);
    void DeactivateComponents(GameObject& object);
    void CreateAndEnable(Component& c);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void TearDown(GameObject& object);
    void Unregister(Component& c);
    void StartPass();
    void CompactLive();
    template <class F>
    void Walk(ComponentSet& list, F&& f);
    template <class F>
    void ForEachCreated(F&& f);

    std::uint64_t _id;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::unique_ptr<FrameSystem>> _systems;
    std::vector<Component*> _live;
    size_t _liveHoles = 0;
    std::uint64_t _nextSerial = 1;
    std::uint64_t _nextEnableStamp = 1;
    // The enabled components that take part in each phase, by creation order: a phase walks
    // these and never meets an inactive object's components (a pooled crowd costs nothing).
    ComponentSet _waitingFirstFrame;  // not yet had their first frame
    ComponentSet _frameList;          // use OnFrame, or have not had their first frame
    ComponentSet _lateList;           // use OnLateFrame
    ComponentSet _physicsList;        // use OnPhysicsStep
    mutable std::unordered_map<std::type_index, std::unique_ptr<TypeList>, TypeHash> _typeLists;
    mutable std::unordered_map<std::type_index, std::vector<TypeList*>, TypeHash> _listsOfClass;
    std::vector<std::weak_ptr<const ObjectLife>> _pendingObjects;
    std::vector<Component*> _pendingComponents;
    std::vector<Scene*> _pendingUnloads;
    FrameTime _time;
    double _accumulator = 0;
    Random _random;
    Random _effectsRandom;
    AppInfo _app;
    bool _inFrame = false;
    bool _quitRequested = false;
    bool _shuttingDown = false;
};

}  // namespace engine
