#pragma once
// The base of every behaviour placed on a scene object. The engine calls the hooks below
// at fixed moments; a component overrides the ones it needs.
#include <cstdint>
#include <string>

namespace engine {

class GameObject;
class Transform;
class Runtime;
class Scene;
class Collider;
struct FrameTime;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    Scene& scene() const;
    Runtime& runtime() const;
    const FrameTime& Time() const;

    /// The component's own switch; a disabled component gets no frame hooks.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const {
        return _enabled && _objectActive && *_objectActive && !_destroyed;
    }
    /// True once OnCreate has run.
    bool IsCreated() const { return _created; }

    /// The type name the content registry knows this component by ("" if none).
    const std::string& TypeName() const { return _typeName; }

    /// Rises with every component created in the runtime (0 before creation): of two
    /// components, the one made later has the higher number.
    std::uint64_t creationOrder() const { return _serial; }

protected:
    /// Called once, when the object is first active in the hierarchy (after `Construct`).
    virtual void OnCreate() {}
    /// Called when the component becomes active and enabled (after OnCreate the first time).
    virtual void OnEnable() {}
    /// Called once, before the component's first every-frame hook.
    virtual void OnFirstFrame() {}
    /// Called every frame while active and enabled.
    ///
    /// The base versions of the three per-frame hooks note that the component does not use
    /// them, and the runtime stops calling them; an override should not call them.
    virtual void OnFrame() { _unusedHooks |= kFrameHook; }
    /// Called every frame after every component's OnFrame, routines and tweens.
    virtual void OnLateFrame() { _unusedHooks |= kLateFrameHook; }
    /// Called every physics step (0.02 s of game time) before the world steps.
    virtual void OnPhysicsStep() { _unusedHooks |= kPhysicsHook; }
    /// Contact hooks, delivered after the physics step with the other collider. They reach
    /// the components of the collider's object and of its body's object when that differs.
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}
    virtual void OnCollisionBegin(Collider& /*other*/) {}
    virtual void OnCollisionEnd(Collider& /*other*/) {}
    /// Called when the component stops being active and enabled.
    virtual void OnDisable() {}
    /// Called once when the component or its object is destroyed, if OnCreate ran.
    virtual void OnDestroy() {}
    /// Application hooks, delivered to every created component of an active object.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    /// Names what the per-frame hooks will read first outside the component (null: nothing
    /// in particular), for the frame's walks to fetch ahead of their turn. Only a hint: it is
    /// never read through, so it may outlive what it points at.
    void WarmBeforeTurn(const void* data) { _warm = data; }

private:
    friend class GameObject;
    friend class Runtime;
    friend class ComponentAccess;

    static constexpr unsigned kFrameHook = 1, kLateFrameHook = 2, kPhysicsHook = 4;

    // What the frame's walks read of every component (the object, its active flag, the hooks
    // and the state flags) comes first, beside the virtual table, so one fetch brings it all.
    GameObject* _gameObject = nullptr;
    // The object's "active in the hierarchy" flag, read by the every-frame checks without a
    // call; the object outlives its components.
    const bool* _objectActive = nullptr;
    unsigned _unusedHooks = 0;
    bool _enabled = true;
    bool _created = false;
    bool _enableCalled = false;  // OnEnable ran without a matching OnDisable yet
    bool _started = false;
    bool _destroyed = false;
    bool _pendingDestroy = false;
    // The object's runtime, which the frame's hooks ask for (the time, the systems) without
    // going through the object and its scene: an object may change scenes, never runtimes.
    Runtime* _runtime = nullptr;
    // Where the component's per-frame hooks read first outside the component (null: nowhere
    // in particular); the frame's walks fetch it a few turns ahead. Only a hint, never read
    // through, so it may be left pointing at what has gone.
    const void* _warm = nullptr;
    std::string _typeName;
    std::uint64_t _serial = 0;       // creation order; the key of the per-hook lists
    size_t _liveIndex = 0;           // slot in the runtime's list of created components
    std::uint64_t _enableStamp = 0;  // when OnEnable last ran; the key of the lookups by type
};

/// Lets engine systems call a component's hooks (the physics system delivers contacts).
class ComponentAccess {
public:
    static void TriggerBegin(Component& c, Collider& other) { c.OnTriggerBegin(other); }
    static void TriggerEnd(Component& c, Collider& other) { c.OnTriggerEnd(other); }
    static void CollisionBegin(Component& c, Collider& other) { c.OnCollisionBegin(other); }
    static void CollisionEnd(Component& c, Collider& other) { c.OnCollisionEnd(other); }
    static void SetTypeName(Component& c, std::string name) { c._typeName = std::move(name); }
};

}  // namespace engine
