/*
 * Builds tween cores, keeps them in one list and advances that list each frame. Every factory
 * method ends in Add, which stamps the owner and target on the core and gives it to both the list
 * and the returned handle. Killing removes nothing at once: it raises _dropped, and the entries
 * stay until the sweep at the end of Update, so callbacks may make or kill tweens while the list
 * is being walked. Loops that can run callbacks therefore go by index up to the size found at the
 * start.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DelayTween.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {

TweenManager::TweenManager(Runtime& runtime) : _runtime(runtime) {}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Of(const Runtime& runtime) {
    return runtime.System<TweenManager>();
}

TweenManager* TweenManager::Find(const Runtime& runtime) {
    return runtime.GetSystem<TweenManager>();
}

// The caller must handle null: the error is logged here, and the UI helpers then return an empty
// Tween.
TweenManager* TweenManager::For(const GameObject& object) {
    TweenManager* m = Find(object.runtime());
    if (!m)
        log::Error("No tween manager in the runtime of '{0}'", object.name());
    return m;
}

// Negative counts become 0, since a negative sum cast to size_t would ask for a huge reservation.
// Both kinds share one list, so room is made for the sum: 200 tweens and 50 sequences reserve 250
// entries. A smaller later call lowers the stored numbers but does not shrink the list.
void TweenManager::SetCapacity(int tweens, int sequences) {
    _tweenCapacity = std::max(tweens, 0);
    _sequenceCapacity = std::max(sequences, 0);
    _active.reserve(static_cast<size_t>(_tweenCapacity + _sequenceCapacity));
}

template <class Core>
std::shared_ptr<Core> TweenManager::Add(std::shared_ptr<Core> core, GameObject* owner,
                                        const void* target) {
    core->owner = owner;
    core->target = target;
    // The list takes a copy of the pointer as its base type, while the caller gets the concrete
    // type back for its handle.
    _active.push_back(core);
    return core;
}

template <class T>
Tween TweenManager::MakeValue(GameObject* owner, const void* target, std::function<T()> getter,
                              std::function<void(T)> setter, T to, float duration, bool angles) {
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to, angles);
    // A negative duration counts as 0. The ease is copied now, so a later SetDefaultEase does not
    // touch tweens that already exist.
    core->duration = std::max(duration, 0.0f);
    core->ease = _defaultEase;
    return Tween(Add(std::move(core), owner, target));
}

Tween TweenManager::To(GameObject* owner, const void* target, std::function<float()> getter,
                       std::function<void(float)> setter, float to, float duration) {
    return MakeValue<float>(owner, target, std::move(getter), std::move(setter), to, duration,
                            false);
}

Tween TweenManager::To(GameObject* owner, const void* target, std::function<Vec2()> getter,
                       std::function<void(Vec2)> setter, Vec2 to, float duration) {
    return MakeValue<Vec2>(owner, target, std::move(getter), std::move(setter), to, duration,
                           false);
}

Tween TweenManager::To(GameObject* owner, const void* target, std::function<Vec3()> getter,
                       std::function<void(Vec3)> setter, Vec3 to, float duration) {
    return MakeValue<Vec3>(owner, target, std::move(getter), std::move(setter), to, duration,
                           false);
}

Tween TweenManager::To(GameObject* owner, const void* target, std::function<Color()> getter,
                       std::function<void(Color)> setter, Color to, float duration) {
    return MakeValue<Color>(owner, target, std::move(getter), std::move(setter), to, duration,
                            false);
}

Tween TweenManager::ToAngles(GameObject* owner, const void* target, std::function<Vec3()> getter,
                             std::function<void(Vec3)> setter, Vec3 to, float duration,
                             RotateMode mode) {
    // Fast asks for the shortest way on each axis: from 350 to 10 degrees the change is +20. In
    // the other modes it is the plain difference, here -340.
    return MakeValue<Vec3>(owner, target, std::move(getter), std::move(setter), to, duration,
                           mode == RotateMode::Fast);
}

Tween TweenManager::Virtual(float from, float to, float duration,
                            std::function<void(float)> onValue, GameObject* owner) {
    // The getter returns the captured start, so the change works out as to - from. With a null
    // target this tween can't be reached by Kill(target), only through its handle, its owner or
    // KillAll.
    return MakeValue<float>(
        owner, nullptr, [from] { return from; },
        [onValue = std::move(onValue)](float v) {
            // Calling an empty std::function throws, so a missing callback is skipped and the
            // tween still runs its time.
            if (onValue)
                onValue(v);
        },
        to, duration, false);
}

Tween TweenManager::Jump(GameObject* owner, const void* target, std::function<Vec3()> getter,
                         std::function<void(Vec3)> setter, Vec3 to, float height, int jumps,
                         float duration) {
    auto core =
        std::make_shared<JumpTween>(std::move(getter), std::move(setter), to, height, jumps);
    core->duration = std::max(duration, 0.0f);
    core->ease = _defaultEase;
    return Tween(Add(std::move(core), owner, target));
}

Tween TweenManager::Shake(GameObject* owner, const void* target, std::function<Vec3()> getter,
                          std::function<void(Vec3)> setter, float duration, Vec3 strength,
                          int vibrato, float randomness, bool fadeOut) {
    // Unlike the other value tweens, the duration goes to the constructor and the default ease is
    // not applied. The random source belongs to the runtime, so shakes draw from one shared
    // stream.
    auto core =
        std::make_shared<ShakeTween>(std::move(getter), std::move(setter), duration, strength,
                                     vibrato, randomness, fadeOut, _runtime.effectsRandom());
    return Tween(Add(std::move(core), owner, target));
}

Sequence TweenManager::CreateSequence(GameObject* owner) {
    return Sequence(Add(std::make_shared<SequenceCore>(), owner, nullptr));
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> action, bool unscaled,
                                GameObject* owner) {
    auto core = std::make_shared<DelayTween>(seconds);
    core->unscaled = unscaled;
    // The action is the tween's completion callback, so the delay itself is a tween that writes no
    // value.
    core->onComplete = std::move(action);
    return Tween(Add(std::move(core), owner, nullptr));
}

int TweenManager::Kill(const void* target, bool complete) {
    // Null is the target of virtual tweens, sequences and delayed calls, so letting it through
    // would match all of those at once.
    if (!target)
        return 0;
    int count = 0;
    // By index and up to the present size: completions may add tweens on the same target,
    // which this kill is not about.
    size_t n = _active.size();
    for (size_t i = 0; i < n; ++i) {
        TweenCore* t = _active[i].get();
        // Killed entries can still be listed until the next sweep, and counting them again would
        // spoil the result. Nested tweens are left to their sequence.
        if (t->target != target || t->killed() || t->nested())
            continue;
        // The list may reallocate if a completion adds a tween, but t stays valid: the list holds
        // pointers to the cores, and no entry is erased here.
        t->Kill(complete);
        ++count;
        _dropped = true;
    }
    return count;
}

int TweenManager::Complete(const void* target) {
    if (!target)
        return 0;
    int count = 0;
    size_t n = _active.size();
    for (size_t i = 0; i < n; ++i) {
        TweenCore* t = _active[i].get();
        // Tweens that are already complete are passed over, so a second call in a row does not
        // count them again.
        if (t->target != target || t->killed() || t->nested() || t->complete())
            continue;
        t->Complete(false);
        ++count;
    }
    return count;
}

bool TweenManager::IsTweening(const void* target) const {
    if (!target)
        return false;
    return std::any_of(_active.begin(), _active.end(), [&](const auto& t) {
        return t->target == target && !t->nested() && t->playing();
    });
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    size_t n = _active.size();
    for (size_t i = 0; i < n; ++i) {
        TweenCore* t = _active[i].get();
        if (t->killed() || t->nested())
            continue;
        t->Kill(complete);
        ++count;
    }
    // Raised even when nothing matched; the cost is one extra sweep in the next Update.
    _dropped = true;
    return count;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(_active.begin(), _active.end(),
                                          [](const auto& t) { return !t->nested() && t->Live(); }));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // Tweens made by callbacks during this update wait for the next one.
    size_t n = _active.size();
    // With 3 entries at the start, a tween added by a callback lands at index 3 and is first
    // advanced on the next call. Killed or nested entries are not filtered out here, so Advance is
    // called on them too.
    for (size_t i = 0; i < n; ++i) {
        // The list may grow (and move) during Advance, but nothing is freed before the sweep.
        TweenCore* t = _active[i].get();
        if (!t->Advance(t->unscaled ? unscaledDeltaTime : deltaTime))
            _dropped = true;
    }
    if (_dropped) {
        _dropped = false;
        // Runs after the walk, so the indexes and raw pointers used above are no longer needed.
        // Nested tweens leave the list here as well, and from then on only their sequence can move
        // them.
        std::erase_if(_active, [](const auto& t) { return t->killed() || t->nested(); });
    }
}

void TweenManager::OnTweens(Runtime& runtime) {
    const FrameTime& time = runtime.time();
    Update(time.deltaTime, time.unscaledDeltaTime);
}

}  // namespace engine::tween
