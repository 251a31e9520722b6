#pragma once
// The timeline shared by every tween, sequence and delayed call: duration, delay, loops,
// callbacks and the owner whose life bounds it. A top-level one is advanced by the
// TweenManager each frame; one placed in a sequence is moved by that sequence instead.
// Internal to the tween module: game code holds `Tween` and `Sequence` handles.
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/WeakRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine::tween {

class SequenceCore;

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings; they take effect from the next update.
    float duration = 0;  // of one pass, seconds (units per second while speed-based and unstarted)
    float delay = 0;     // before the first pass only
    int loops = 1;       // passes; -1 for endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool unscaled = false;         // advanced by real time, whatever the time scale
    bool autoKill = true;          // dropped once complete; otherwise kept for Restart
    bool speedBased = false;       // `duration` is a speed until the start values are known
    bool relative = false;         // the end value is an offset from the start value
    const void* target = nullptr;  // what per-target kills match
    WeakRef<GameObject> owner;     // once its object is gone, the tween is killed
    std::function<void()> onStart, onUpdate, onComplete;

    virtual bool IsSequence() const { return false; }

    bool killed() const { return _killed; }
    /// Not killed, and everything it touches still exists (the update sweeps the others).
    bool Live() const { return !_killed && OwnersAlive(); }
    bool playing() const { return _playing && !_complete && Live(); }
    bool complete() const { return _complete; }
    bool nested() const { return _parent != nullptr; }
    bool startedUp() const { return _startedUp; }
    /// Seconds into the tween, passes included, delay excluded.
    double position() const { return _position; }
    double FullDuration() const {
        return loops < 0 ? std::numeric_limits<double>::infinity()
                         : static_cast<double>(duration) * loops;
    }
    int CompletedLoops() const;

    /// Moves a top-level tween on by `dt` seconds; false once it should leave the manager.
    bool Advance(float dt);
    /// Jumps to the end of the last pass and runs the completion (endless tweens do nothing).
    /// `innerCallbacks` also runs the callbacks of a sequence's steps on the way.
    void Complete(bool innerCallbacks);
    /// Stops for good; with `complete`, completes first.
    void Kill(bool complete);
    /// Goes back to the start values and plays again (the delay too when `includeDelay`).
    void Restart(bool includeDelay);
    void Play();
    void Pause() { _playing = false; }

protected:
    friend class SequenceCore;

    /// Reads the start values; called once, when the tween first moves.
    virtual void Startup() {}
    /// How far the value travels (speed-based tweens divide it by their speed).
    virtual float ChangeMagnitude() const { return 0; }
    /// Shows the tween at `to` seconds, coming from `from`.
    virtual void Render(double from, double to, bool innerCallbacks) = 0;
    /// False once an object the tween touches is gone.
    virtual bool OwnersAlive() const { return !owner.expired(); }
    virtual void MarkKilled();
    /// Back to 0 without callbacks; for a sequence, its steps in reverse order.
    virtual void RewindSilently();

    /// Moves to `fullPosition`, running its own callbacks when asked.
    void Goto(double fullPosition, bool ownCallbacks, bool innerCallbacks);
    void EnsureStartedUp();

    /// A pass number and the seconds into that pass (the end of the last pass stays in it).
    struct LoopPoint {
        long long loop = 0;
        double local = 0;
    };
    LoopPoint Split(double fullPosition) const;
    /// The eased share shown at `fullPosition`, yoyo passes running backwards.
    float EasedShare(double fullPosition) const;

    SequenceCore* _parent = nullptr;
    double _position = 0;
    float _elapsedDelay = 0;
    unsigned _generation =
        0;  // bumped by kills and rewinds, so callbacks can be seen to have acted
    bool _killed = false;
    bool _playing = true;
    bool _complete = false;
    bool _startedUp = false;
    bool _startFired = false;
    bool _delayDone = false;
};

}  // namespace engine::tween
