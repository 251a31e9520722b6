#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::tween {

bool SequenceCore::CanTakeSteps() const {
    if (_killed)
        return false;
    if (_startedUp || _parent) {
        log::Error("A tween sequence that has started or been placed cannot take more steps");
        return false;
    }
    return true;
}

void SequenceCore::AddStep(Step step) {
    // Keep the steps in start order; equals stay in the order they were added.
    auto at = std::upper_bound(_steps.begin(), _steps.end(), step.start,
                               [](double s, const Step& x) { return s < x.start; });
    _steps.insert(at, std::move(step));
}

bool SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!CanTakeSteps())
        return false;
    if (!tween || tween.get() == this || tween->_killed || tween->_parent || tween->_startedUp) {
        log::Error("A tween sequence can only take a tween that has not started or been placed");
        return false;
    }
    for (SequenceCore* p = _parent; p; p = p->_parent)
        if (p == tween.get())
            return false;
    at = std::max(at, 0.0);
    TweenCore& t = *tween;
    t._parent = this;
    t.autoKill = false;
    // An endless step would make the sequence endless; it plays one pass instead.
    if (t.loops < 0)
        t.loops = 1;
    if (t.speedBased)
        t.EnsureStartedUp();  // its length depends on its start value
    double start = at + std::max(t.delay, 0.0f);
    t.delay = 0;
    t._delayDone = true;
    t._playing = true;
    if (!t.owner.empty())
        _owners.push_back(t.owner);
    if (t.IsSequence()) {
        auto& inner = static_cast<SequenceCore&>(t)._owners;
        _owners.insert(_owners.end(), inner.begin(), inner.end());
    }
    duration =
        static_cast<float>(std::max(static_cast<double>(duration), start + t.FullDuration()));
    _lastInsert = at;
    AddStep({start, std::move(tween), {}});
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanTakeSteps())
        return false;
    at = std::max(at, 0.0);
    duration = static_cast<float>(std::max(static_cast<double>(duration), at));
    AddStep({at, nullptr, std::move(callback)});
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanTakeSteps())
        return false;
    duration += static_cast<float>(std::max(seconds, 0.0));
    return true;
}

bool SequenceCore::OwnersAlive() const {
    // A sequence with an owner of its own lives as long as that owner; one without lives as
    // long as everything it animates, so its callbacks never outlive what they were made for.
    if (!owner.empty())
        return !owner.expired();
    return std::none_of(_owners.begin(), _owners.end(),
                        [](const WeakRef<GameObject>& o) { return o.expired(); });
}

void SequenceCore::MarkKilled() {
    TweenCore::MarkKilled();
    for (auto& s : _steps)
        if (s.tween)
            s.tween->MarkKilled();
}

void SequenceCore::RewindSteps() {
    for (auto it = _steps.rbegin(); it != _steps.rend(); ++it)
        if (it->tween && !it->tween->_killed)
            it->tween->RewindSilently();
}

void SequenceCore::RewindSilently() {
    ++_generation;
    if (_startedUp && OwnersAlive())
        RewindSteps();
    _position = 0;
    _complete = false;
    _startFired = false;
    _atPassStart = true;
}

bool SequenceCore::Forward(double from, double to, bool inner, unsigned generation) {
    bool passStart = _atPassStart;
    _atPassStart = false;
    for (size_t i = 0; i < _steps.size(); ++i) {
        Step& s = _steps[i];
        if (s.start > to)
            break;
        if (!s.tween) {
            if ((s.start > from || (passStart && s.start == from)) && inner && s.callback) {
                // Steps are fixed once the sequence runs, so the callback cannot free `s`.
                s.callback();
                if (_killed || _generation != generation)
                    return false;
            }
            continue;
        }
        TweenCore& t = *s.tween;
        if (t._killed)
            continue;
        double full = t.FullDuration();
        double end = s.start + full;
        if (end < from || (end == from && !passStart && t._complete))
            continue;
        double local = std::clamp(to - s.start, 0.0, full);
        // The same rounding slack as top-level tweens: a step that is all but done is done.
        if (full - local < 1e-5)
            local = full;
        t.Goto(local, inner, inner);
        if (_killed || _generation != generation)
            return false;
    }
    return true;
}

bool SequenceCore::Backward(double from, double to, bool inner, unsigned generation) {
    for (size_t n = _steps.size(); n-- > 0;) {
        Step& s = _steps[n];
        if (s.start > from)
            continue;
        if (!s.tween) {
            // A callback at `from` already ran when this pass turned round.
            if (s.start == from)
                continue;
            if (s.start >= to && inner && s.callback) {
                s.callback();
                if (_killed || _generation != generation)
                    return false;
            }
            continue;
        }
        TweenCore& t = *s.tween;
        if (t._killed)
            continue;
        double full = t.FullDuration();
        if (s.start + full < to)
            continue;
        t.Goto(std::clamp(to - s.start, 0.0, full), inner, inner);
        if (_killed || _generation != generation)
            return false;
    }
    return true;
}

void SequenceCore::Render(double from, double to, bool inner) {
    const unsigned generation = _generation;
    if (to < from) {
        // Moving back within a pass is only asked for by rewinds; go to the start and replay.
        RewindSteps();
        from = 0;
        _atPassStart = true;
    }
    if (duration <= 0) {
        if (_atPassStart)
            Forward(0, 0, inner, generation);
        return;
    }
    LoopPoint a = Split(from), b = Split(to);
    // Many passes crossed in one update (a huge step): only the last ones can show.
    if (b.loop - a.loop > 2) {
        a = {b.loop - 1, 0};
        if (loopType == LoopType::Restart) {
            RewindSteps();
            _atPassStart = true;
        }
    }
    for (long long pass = a.loop; pass <= b.loop; ++pass) {
        double s = pass == a.loop ? a.local : 0;
        double e = pass == b.loop ? b.local : duration;
        if (pass != a.loop && loopType == LoopType::Restart) {
            RewindSteps();
            _atPassStart = true;
        }
        bool forward = loopType == LoopType::Restart || pass % 2 == 0;
        bool ok = forward ? Forward(s, e, inner, generation)
                          : Backward(duration - s, duration - e, inner, generation);
        if (!ok)
            return;
    }
}

}  // namespace engine::tween
