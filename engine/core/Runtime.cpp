#include "engine/core/Runtime.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/core/BuildInfo.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> nextRuntimeId{1};
}  // namespace

Runtime::Runtime(std::uint64_t seed)
    : _id(nextRuntimeId.fetch_add(1, std::memory_order_relaxed)),
      _random(seed),
      _effectsRandom(seed) {
    _app.version = build::kVersion;
    _app.debugBuild = build::kDebugBuild;
#if defined(__ANDROID__)
    _app.platform = "Android";
#elif defined(__linux__)
    _app.platform = "Linux";
#else
    _app.platform = "Unknown";
#endif
}

Runtime::~Runtime() {
    _shuttingDown = true;
    // Content scenes go first, the start scene last, each object with its hooks.
    for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it) {
        Scene& s = **it;
        for (auto& sys : _systems) sys->OnSceneUnloading(s);
        s._unloading = true;
        while (!s._roots.empty()) DestroyNow(*s._roots.back());
    }
    FlushDestroys();
    _scenes.clear();
    // Systems go in the reverse order they came in: a later one may lean on an earlier one.
    while (!_systems.empty()) _systems.pop_back();
}

Scene& Runtime::CreateScene(std::string name, bool persistent) {
    _scenes.push_back(std::make_unique<Scene>(std::move(name), *this, persistent));
    return *_scenes.back();
}

void Runtime::UnloadScene(Scene& scene) {
    if (scene._unloading)
        return;
    if (!_inFrame) {
        _pendingUnloads.push_back(&scene);
        scene._unloading = true;
        FlushDestroys();
        return;
    }
    scene._unloading = true;
    _pendingUnloads.push_back(&scene);
}

Scene* Runtime::FindScene(std::string_view name) const {
    for (auto& s : _scenes)
        if (s->name() == name && !s->_unloading)
            return s.get();
    return nullptr;
}

void Runtime::MissingSystem(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::fprintf(stderr, "No %s in this runtime: the frame host was made without it\n",
                 status == 0 && name ? name : type.name());
    std::free(name);
    std::abort();
}

// --- lifecycle --------------------------------------------------------------------------

// --- what the frame and the lookups find --------------------------------------------------

const ComponentSet& Runtime::ListOf(const std::type_info& type, ItemCast cast) const {
    auto& slot = _typeLists[std::type_index(type)];
    if (slot)
        return slot->set;
    slot = std::make_unique<TypeList>();
    slot->cast = cast;
    // The first question about this type: what is enabled now joins in the order it was
    // enabled; every later enable and disable keeps the list.
    // Whether a class is a T is asked once a class: the first question may come with every
    // component of the loaded scenes alive, most of them of a few classes.
    std::unordered_map<std::type_index, bool, TypeHash> isItem;
    std::vector<std::pair<Component*, void*>> enabled;
    for (Component* c : _live) {
        if (!c || !c->_enableCalled)
            continue;
        auto [known, added] = isItem.try_emplace(std::type_index(typeid(*c)), false);
        if (added)
            known->second = cast(*c) != nullptr;
        if (known->second)
            enabled.emplace_back(c, cast(*c));
    }
    std::sort(enabled.begin(), enabled.end(), [](const auto& a, const auto& b) {
        return a.first->_enableStamp < b.first->_enableStamp;
    });
    for (auto [c, item] : enabled) slot->set.Add(c->_enableStamp, *c, item);
    // The classes already sorted into lookups join this one where they are a T; one with
    // nothing enabled to ask is sorted again as it next comes by.
    for (auto it = _listsOfClass.begin(); it != _listsOfClass.end();) {
        auto known = isItem.find(it->first);
        if (known == isItem.end()) {
            it = _listsOfClass.erase(it);
            continue;
        }
        if (known->second)
            it->second.push_back(slot.get());
        ++it;
    }
    return slot->set;
}

const std::vector<Runtime::TypeList*>& Runtime::ListsOfClass(Component& c) const {
    auto [it, added] = _listsOfClass.try_emplace(std::type_index(typeid(c)));
    if (added)
        for (auto& [type, list] : _typeLists)
            if (list->cast(c))
                it->second.push_back(list.get());
    return it->second;
}

void Runtime::Track(Component& c) {
    c._enableStamp = _nextEnableStamp++;
    if (!c._started)
        _waitingFirstFrame.Add(c._serial, c, &c);
    if (!c._started || !(c._unusedHooks & Component::kFrameHook))
        _frameList.Add(c._serial, c, &c);
    if (!(c._unusedHooks & Component::kLateFrameHook))
        _lateList.Add(c._serial, c, &c);
    if (!(c._unusedHooks & Component::kPhysicsHook))
        _physicsList.Add(c._serial, c, &c);
    for (TypeList* list : ListsOfClass(c)) list->set.Add(c._enableStamp, c, list->cast(c));
}

void Runtime::Untrack(Component& c) {
    _waitingFirstFrame.Remove(c._serial);
    _frameList.Remove(c._serial);
    _lateList.Remove(c._serial);
    _physicsList.Remove(c._serial);
    if (c._enableStamp)
        for (TypeList* list : ListsOfClass(c)) list->set.Remove(c._enableStamp);
}

void Runtime::MarkStarted(Component& c) {
    c._started = true;
    _waitingFirstFrame.Remove(c._serial);
}

void Runtime::DropIfUnused(Component& c, unsigned hook, ComponentSet& list) {
    if ((c._unusedHooks & hook) && c._started)
        list.Remove(c._serial);
}

// --- lifecycle --------------------------------------------------------------------------

void Runtime::CreateAndEnable(Component& c) {
    GameObject& o = *c._gameObject;
    if (c._destroyed)
        return;
    if (!c._created) {
        c._created = true;
        c._serial = _nextSerial++;
        c._liveIndex = _live.size();
        _live.push_back(&c);
        c.OnCreate();
    }
    if (c._enabled && !c._enableCalled && o._activeInHierarchy && !c._destroyed) {
        c._enableCalled = true;
        Track(c);
        c.OnEnable();
    }
}

void Runtime::ActivateComponents(GameObject& object) {
    // Index loop: a hook may add components to this object.
    for (size_t i = 0; i < object._components.size(); ++i) {
        if (!object._activeInHierarchy)
            break;
        CreateAndEnable(*object._components[i]);
    }
}

void Runtime::DeactivateComponents(GameObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (c._enableCalled) {
            c._enableCalled = false;
            Untrack(c);
            c.OnDisable();
        }
    }
    for (auto& sys : _systems) sys->OnObjectDeactivated(object);
}

template <class F>
void Runtime::ForEachCreated(F&& f) {
    size_t n = _live.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = _live[i];
        if (!c || c->_destroyed || c->_pendingDestroy)
            continue;
        if (c->_gameObject->_pendingDestroy)
            continue;
        f(*c);
    }
}

// The walks of the frame's phases: a crowd's components lie all over the heap, so each walk
// fetches a few turns ahead the components, the objects whose flags every turn reads and
// what the components said their hooks read first.
template <class F>
void Runtime::Walk(ComponentSet& list, F&& f) {
    list.ForEach(_nextSerial, std::forward<F>(f), [](const Component& c) {
        __builtin_prefetch(c._gameObject);
        if (c._warm)
            __builtin_prefetch(c._warm);
    });
}

// A phase walks its list as it stood when the phase began: what is made during it waits
// for the next one. Components destroyed at the frame's end sit their hooks out already.
bool Runtime::SitsOut(const Component& c) {
    return c._destroyed || c._pendingDestroy || c._gameObject->_pendingDestroy;
}

void Runtime::StartPass() {
    _waitingFirstFrame.ForEach(_nextSerial, [&](const ComponentSet::Entry& e) {
        Component& c = *e.component;
        if (SitsOut(c))
            return;
        if (!c._started && c.IsActiveAndEnabled()) {
            MarkStarted(c);
            c.OnFirstFrame();
        }
    });
}

void Runtime::SendAppPause(bool paused) {
    ForEachCreated([&](Component& c) {
        if (c._gameObject->activeInHierarchy())
            c.OnAppPause(paused);
    });
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->OnAppPause(*this, paused);
}

void Runtime::SendAppFocus(bool focused) {
    ForEachCreated([&](Component& c) {
        if (c._gameObject->activeInHierarchy())
            c.OnAppFocus(focused);
    });
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->OnAppFocus(*this, focused);
}

void Runtime::SendAppQuit() {
    ForEachCreated([&](Component& c) {
        if (c._gameObject->activeInHierarchy())
            c.OnAppQuit();
    });
}

// --- the frame --------------------------------------------------------------------------

void Runtime::Step(float frameSeconds) {
    _inFrame = true;
    _time.frameCount++;
    float unscaled = frameSeconds < 0 ? 0 : frameSeconds;
    float scaled = std::min(unscaled, maximumDeltaTime) * _time.timeScale;
    _time.unscaledDeltaTime = unscaled;
    _time.deltaTime = scaled;
    _time.time += scaled;
    _time.unscaledTime += unscaled;

    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->OnFrameBegin(*this);
    StartPass();

    // Fixed steps; the small slack keeps 0.02 s from being missed through rounding.
    _accumulator += scaled;
    const double step = _time.fixedDeltaTime;
    int steps = 0;
    const int maxSteps = static_cast<int>(maximumDeltaTime / _time.fixedDeltaTime) + 1;
    while (_accumulator + 1e-9 >= step && steps < maxSteps) {
        _accumulator -= step;
        ++steps;
        _time.inPhysicsStep = true;
        _time.deltaTime = _time.fixedDeltaTime;
        Walk(_physicsList, [&](const ComponentSet::Entry& e) {
            Component& c = *e.component;
            if (SitsOut(c))
                return;
            if (!(c._unusedHooks & Component::kPhysicsHook) && c._started &&
                c.IsActiveAndEnabled()) {
                c.OnPhysicsStep();
                DropIfUnused(c, Component::kPhysicsHook, _physicsList);
            }
        });
        for (size_t i = 0; i < _systems.size(); ++i)
            _systems[i]->OnPhysicsStep(*this, _time.fixedDeltaTime);
        _time.physicsStepCount++;
        _time.inPhysicsStep = false;
        _time.deltaTime = scaled;
    }
    if (_accumulator < 0)
        _accumulator = 0;

    Walk(_frameList, [&](const ComponentSet::Entry& e) {
        Component& c = *e.component;
        if (SitsOut(c) || !c.IsActiveAndEnabled())
            return;
        if (!c._started) {
            MarkStarted(c);
            c.OnFirstFrame();
            if (!c.IsActiveAndEnabled())
                return;
        }
        if (!(c._unusedHooks & Component::kFrameHook))
            c.OnFrame();
        DropIfUnused(c, Component::kFrameHook, _frameList);
    });
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->OnRoutines(*this);
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->OnTweens(*this);
    Walk(_lateList, [&](const ComponentSet::Entry& e) {
        Component& c = *e.component;
        if (SitsOut(c))
            return;
        if (!(c._unusedHooks & Component::kLateFrameHook) && c._started && c.IsActiveAndEnabled()) {
            c.OnLateFrame();
            DropIfUnused(c, Component::kLateFrameHook, _lateList);
        }
    });
    FlushDestroys();
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->OnFrameEnd(*this);
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->OnDraw(*this);
    _inFrame = false;
}

// --- destroying -------------------------------------------------------------------------

void Runtime::QueueDestroy(GameObject& object) {
    if (object._pendingDestroy)
        return;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->_pendingDestroy = true;
        for (auto& ch : o->_children) stack.push_back(ch.get());
    }
    _pendingObjects.push_back(object._life);
}

void Runtime::QueueDestroy(Component& component) {
    if (component._pendingDestroy || component._destroyed)
        return;
    component._pendingDestroy = true;
    _pendingComponents.push_back(&component);
}

void Runtime::Unregister(Component& c) {
    if (c._created)
        Untrack(c);
    if (c._created && c._liveIndex < _live.size() && _live[c._liveIndex] == &c) {
        _live[c._liveIndex] = nullptr;
        ++_liveHoles;
    }
}

void Runtime::TearDown(GameObject& object) {
    // Disable the whole subtree first, then destroy it, so OnDestroy hooks see a quiet tree.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (auto& ch : o->_children) stack.push_back(ch.get());
    }
    for (GameObject* o : order) {
        o->_pendingDestroy = true;
        bool wasActive = o->_activeInHierarchy;
        o->_activeInHierarchy = false;
        if (wasActive)
            DeactivateComponents(*o);
    }
    for (GameObject* o : order) {
        for (size_t i = 0; i < o->_components.size(); ++i) {
            Component& c = *o->_components[i];
            if (c._destroyed)
                continue;
            c._destroyed = true;
            std::erase(_pendingComponents, &c);
            if (c._created)
                c.OnDestroy();
            Unregister(c);
        }
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (auto& sys : _systems) sys->OnObjectDestroyed(**it);
}

void Runtime::DestroyNow(GameObject& object) {
    TearDown(object);
    auto& list = object.SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
    if (it != list.end()) {
        // Move out first: freeing runs destructors that must not see a half-erased list.
        auto owned = std::move(*it);
        list.erase(it);
        owned.reset();
    }
}

void Runtime::DestroyComponentNow(Component& c) {
    GameObject& o = *c._gameObject;
    if (c._enableCalled) {
        c._enableCalled = false;
        Untrack(c);
        c.OnDisable();
    }
    c._destroyed = true;
    if (c._created)
        c.OnDestroy();
    Unregister(c);
    auto it = std::find_if(o._components.begin(), o._components.end(),
                           [&](auto& p) { return p.get() == &c; });
    if (it != o._components.end()) {
        auto owned = std::move(*it);
        o._components.erase(it);
    }
}

void Runtime::FlushDestroys() {
    // Hooks run here may destroy more; go on until nothing is left, within reason.
    for (int round = 0; round < 64; ++round) {
        if (_pendingComponents.empty() && _pendingObjects.empty() && _pendingUnloads.empty())
            break;
        auto components = std::move(_pendingComponents);
        _pendingComponents.clear();
        for (Component* c : components) DestroyComponentNow(*c);

        auto objects = std::move(_pendingObjects);
        _pendingObjects.clear();
        for (auto& weak : objects) {
            auto life = weak.lock();
            if (life && life->object)
                DestroyNow(*life->object);
        }

        auto unloads = std::move(_pendingUnloads);
        _pendingUnloads.clear();
        for (Scene* s : unloads) {
            for (auto& sys : _systems) sys->OnSceneUnloading(*s);
            while (!s->_roots.empty()) DestroyNow(*s->_roots.back());
            std::erase_if(_scenes, [&](auto& p) { return p.get() == s; });
        }
    }
    CompactLive();
}

void Runtime::CompactLive() {
    _waitingFirstFrame.Compact();
    _frameList.Compact();
    _lateList.Compact();
    _physicsList.Compact();
    for (auto& [type, list] : _typeLists) list->set.Compact();
    if (_liveHoles == 0 || _liveHoles * 4 < _live.size())
        return;
    size_t w = 0;
    for (size_t r = 0; r < _live.size(); ++r) {
        if (!_live[r])
            continue;
        _live[r]->_liveIndex = w;
        _live[w++] = _live[r];
    }
    _live.resize(w);
    _liveHoles = 0;
}

}  // namespace engine
