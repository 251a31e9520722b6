#pragma once
// A handle to a tween sequence: tweens and callbacks placed on one timeline that plays,
// loops, completes and is killed as one. Build it before its first update; a sequence
// that has started takes no more steps. The settings of `Tween` apply to the whole.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine::tween {

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;

    /// Places `tween` after everything placed so far. The tween must be new: not started,
    /// not in another sequence. Its delay moves its start; its own time scale and endless
    /// loops give way to the sequence's (an endless tween plays one pass).
    Sequence& Append(const Tween& tween);
    /// Places `tween` to start with the tween placed last.
    Sequence& Join(const Tween& tween);
    /// Places `tween` to start `seconds` into the sequence.
    Sequence& Insert(float seconds, const Tween& tween);
    /// Adds `seconds` of waiting after everything placed so far.
    Sequence& AppendInterval(float seconds);
    /// Calls `callback` once everything placed so far has played.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Calls `callback` when the sequence passes `seconds`.
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

    Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Self(Tween::SetLoops(loops, type));
    }
    Sequence& SetUnscaled(bool unscaled = true) { return Self(Tween::SetUnscaled(unscaled)); }
    Sequence& SetAutoKill(bool autoKill) { return Self(Tween::SetAutoKill(autoKill)); }
    Sequence& SetOwner(GameObject* owner) { return Self(Tween::SetOwner(owner)); }
    Sequence& SetTarget(const void* target) { return Self(Tween::SetTarget(target)); }
    Sequence& OnStart(std::function<void()> cb) { return Self(Tween::OnStart(std::move(cb))); }
    Sequence& OnUpdate(std::function<void()> cb) { return Self(Tween::OnUpdate(std::move(cb))); }
    Sequence& OnComplete(std::function<void()> cb) {
        return Self(Tween::OnComplete(std::move(cb)));
    }
    // A sequence runs on straight time; its steps carry the eases, speeds and offsets.
    Sequence& SetEase(Ease) = delete;
    Sequence& SetSpeedBased(bool) = delete;
    Sequence& SetRelative(bool) = delete;

private:
    friend class TweenManager;
    explicit Sequence(std::weak_ptr<TweenCore> core) : Tween(std::move(core)) {}
    Sequence& Self(Tween&) { return *this; }
    std::shared_ptr<SequenceCore> LockSequence() const;
};

}  // namespace engine::tween
