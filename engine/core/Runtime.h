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
#include <typeinfo>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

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

    Random& random() { return _random; }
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

    /// Created components, for systems that iterate them (slots may be null).
    const std::vector<Component*>& liveComponents() const { return _live; }

private:
    friend class GameObject;
    friend class Component;
    friend class Scene;

    [[noreturn]] static void MissingSystem(const std::type_info& type);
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
    void ForEachCreated(F&& f);

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::unique_ptr<FrameSystem>> _systems;
    std::vector<Component*> _live;
    size_t _liveHoles = 0;
    std::vector<std::weak_ptr<const ObjectLife>> _pendingObjects;
    std::vector<Component*> _pendingComponents;
    std::vector<Scene*> _pendingUnloads;
    FrameTime _time;
    double _accumulator = 0;
    Random _random;
    AppInfo _app;
    bool _inFrame = false;
    bool _quitRequested = false;
    bool _shuttingDown = false;
};

}  // namespace engine
