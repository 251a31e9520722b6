/*
 * Keeps a tween's clock and moves it through Goto. Advance spends the delay, then passes on the
 * new position; Complete jumps to the end the same way. Goto checks the owners, reads the start
 * values on the first move, renders and runs the callbacks. A callback may kill or restart the
 * tween, so Goto gives up the move when the generation counter has changed. Killing only sets
 * state, and Advance then returns false so that the tween leaves the manager.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

namespace {
// Rounding slack on accumulated frame time, far below any frame.
constexpr float kSlack = 1e-5f;
}  // namespace

int TweenCore::CompletedLoops() const {
    // A zero-length pass cannot be divided by, so the count goes from 0 straight to all passes on
    // completion.
    if (duration <= 0)
        return _complete ? std::max(loops, 1) : 0;
    if (_complete)
        return loops;
    return static_cast<int>(_position / duration);
}

TweenCore::LoopPoint TweenCore::Split(double p) const {
    if (duration <= 0)
        return {std::max(loops, 1) - 1, 0};
    // The end belongs to the last pass: 2 passes of 1 s at p = 2 give pass 1 at 1 s. The floor
    // below would give pass 2 at 0 s and show the start value.
    if (loops >= 0 && p >= static_cast<double>(duration) * loops)
        return {loops - 1, duration};
    auto loop = static_cast<long long>(std::floor(p / duration));
    return {loop, p - static_cast<double>(loop) * duration};
}

float TweenCore::EasedShare(double p) const {
    LoopPoint lp = Split(p);
    float t = duration > 0 ? static_cast<float>(lp.local / duration) : 1.0f;
    // Odd passes are mirrored before easing, so the way back retraces the same curve. With 2 s
    // passes, 2.5 s is pass 1 at 0.5 s, and 0.25 becomes 0.75.
    if (loopType == LoopType::Yoyo && lp.loop % 2 == 1)
        t = 1 - t;
    return Evaluate(ease, t);
}

void TweenCore::EnsureStartedUp() {
    if (_startedUp)
        return;
    _startedUp = true;
    Startup();
    if (speedBased) {
        // Until now `duration` held the speed; the change is known only from the start value.
        float speed = duration;
        // A distance of 10 at speed 5 gives 2 s; a speed of 0 gives a length of 0 instead of a
        // division by zero.
        duration = speed > 0 ? ChangeMagnitude() / speed : 0;
        speedBased = false;
    }
}

void TweenCore::Goto(double fullPosition, bool ownCallbacks, bool innerCallbacks) {
    if (_killed)
        return;
    if (!OwnersAlive()) {
        MarkKilled();
        return;
    }
    // Has to come before FullDuration is read below, because startup can replace a speed with
    // seconds.
    EnsureStartedUp();
    const unsigned generation = _generation;
    auto stillHere = [&] { return !_killed && _generation == generation; };

    if (!_startFired && ownCallbacks) {
        _startFired = true;
        if (onStart)
            onStart();
        if (!stillHere())
            return;
    }
    double full = FullDuration();
    double previous = _position;
    _position = std::clamp(fullPosition, 0.0, full);
    Render(previous, _position, innerCallbacks);
    if (!stillHere())
        return;
    if (ownCallbacks && onUpdate) {
        onUpdate();
        if (!stillHere())
            return;
    }
    if (_position >= full) {
        if (!_complete) {
            // Set before the callback, so a Complete call inside onComplete returns at once and a
            // Restart inside it can clear the flag.
            _complete = true;
            if (ownCallbacks && onComplete)
                onComplete();
        }
    } else {
        _complete = false;
    }
}

bool TweenCore::Advance(float dt) {
    if (_killed || _parent)
        return false;
    if (!_playing || _complete)
        return true;
    if (!OwnersAlive()) {
        MarkKilled();
        return false;
    }
    if (!_delayDone) {
        _elapsedDelay += dt;
        if (_elapsedDelay + kSlack < delay)
            return true;
        // Time beyond the delay goes to the first pass: with a 0.5 s delay, 0.49 s waited and a
        // 0.02 s frame, 0.01 s is left.
        dt = std::max(_elapsedDelay - delay, 0.0f);
        _elapsedDelay = delay;
        _delayDone = true;
    }
    // Time standing still (time scale 0) changes nothing once the start values are read.
    if (dt <= 0 && _startedUp)
        return true;
    double next = _position + dt;
    // Frame times add up with float rounding: 25 frames of 0.02 s fall a hair short of 0.5 s.
    if (FullDuration() - next < kSlack)
        next = FullDuration();
    Goto(next, true, true);
    if (_killed)
        return false;
    // A Restart from onComplete has cleared the flag by now, so the tween stays and keeps playing.
    if (_complete) {
        _playing = false;
        if (autoKill) {
            MarkKilled();
            return false;
        }
    }
    return true;
}

void TweenCore::Complete(bool innerCallbacks) {
    if (_killed || _parent || loops < 0 || _complete)
        return;
    _delayDone = true;
    Goto(FullDuration(), true, innerCallbacks);
    if (_killed || !_complete)
        return;
    _playing = false;
    if (autoKill)
        MarkKilled();
}

void TweenCore::Kill(bool complete) {
    if (_killed || _parent)
        return;
    if (complete)
        Complete(false);
    // Needed after completing too: autoKill may be off, or onComplete may have restarted the
    // tween.
    MarkKilled();
}

void TweenCore::MarkKilled() {
    _killed = true;
    _playing = false;
    ++_generation;
}

void TweenCore::RewindSilently() {
    ++_generation;
    // `_startedUp` stays set, so a restart returns to the start values read the first time, not to
    // the current ones. A tween still at 0 has nothing to undo.
    if (_startedUp && _position > 0 && OwnersAlive())
        Render(_position, 0, false);
    _position = 0;
    _complete = false;
    _startFired = false;
}

void TweenCore::Restart(bool includeDelay) {
    if (_killed || _parent)
        return;
    if (!OwnersAlive()) {
        MarkKilled();
        return;
    }
    RewindSilently();
    _delayDone = !includeDelay || delay <= 0;
    _elapsedDelay = includeDelay ? 0 : delay;
    _playing = true;
}

void TweenCore::Play() {
    // Play only resumes a paused tween; a completed one needs Restart.
    if (_killed || _parent || _complete)
        return;
    _playing = true;
}

}  // namespace engine::tween
