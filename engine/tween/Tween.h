#pragma once
// A handle to a tween, a sequence or a delayed call made by the TweenManager. Copies refer
// to the same tween. A handle never keeps a tween alive and never dangles: once the tween is
// killed (or dropped after completing) every call on it does nothing and queries say it is
// gone. A tween placed in a sequence is driven by that sequence: its controls do nothing.
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {
class GameObject;
}

namespace engine::tween {

class TweenCore;

class Tween {
public:
    Tween() = default;

    /// True while the tween exists: made, not killed, not yet dropped after completing.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    /// Active, not paused and not complete.
    bool IsPlaying() const;
    /// Reached the end of its last pass (kept-alive tweens stay complete until restarted).
    bool IsComplete() const;
    /// Seconds into the tween, passes included, delay excluded; 0 when gone.
    float Elapsed() const;
    /// Seconds of one pass (of all passes with `includeLoops`; infinite when endless).
    float Duration(bool includeLoops = false) const;
    int CompletedLoops() const;

    // Settings. Set them on a new tween, before its first update; they return the handle.

    /// The ease of a tween (sequences run on straight time and ignore it).
    Tween& SetEase(Ease ease);
    /// Seconds to wait before the first pass.
    Tween& SetDelay(float seconds);
    /// Number of passes (-1 for endless) and how each further pass begins.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// The duration given at creation is a speed (units or degrees a second); the length
    /// follows from the distance once the start value is read.
    Tween& SetSpeedBased(bool speedBased = true);
    /// Runs on real time, unaffected by the time scale (interface animations, audio timers).
    Tween& SetUnscaled(bool unscaled = true);
    /// With false the tween stays after completing, ready for Restart, until killed.
    Tween& SetAutoKill(bool autoKill);
    /// The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// Ties the tween's life to `owner`: it is killed, running nothing, once the object is
    /// destroyed (null unties it).
    Tween& SetOwner(GameObject* owner);
    /// What per-target kills and queries match this tween by.
    Tween& SetTarget(const void* target);

    /// Called once when the tween first moves after its delay (again after a restart).
    Tween& OnStart(std::function<void()> callback);
    /// Called after every update that moved the tween.
    Tween& OnUpdate(std::function<void()> callback);
    /// Called when the tween reaches the end of its last pass, also through Complete.
    Tween& OnComplete(std::function<void()> callback);

    // Control.

    void Play();
    void Pause();
    /// Back to the start values and playing again; with `includeDelay` the delay runs again.
    void Restart(bool includeDelay = true);
    /// Jumps to the end and runs the completion; the steps' own callbacks of a sequence run
    /// on the way only `withCallbacks`. Endless tweens are not completed.
    void Complete(bool withCallbacks = false);
    /// Stops the tween for good, where it stands; with `complete`, completes it first.
    void Kill(bool complete = false);

    bool operator==(const Tween& other) const;

protected:
    friend class TweenManager;
    friend class Sequence;
    explicit Tween(std::weak_ptr<TweenCore> core) : _core(std::move(core)) {}
    std::shared_ptr<TweenCore> Lock() const { return _core.lock(); }

    std::weak_ptr<TweenCore> _core;
};

}  // namespace engine::tween
