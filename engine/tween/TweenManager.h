#pragma once
// The tween engine of one runtime: makes tweens, sequences and delayed calls and advances
// them once a frame, after the routines (game-time ones by the frame's game time, unscaled
// ones by its real time, so time scale 0 stops only the former).
//
//   auto& tweens = TweenManager::Of(runtime);
//   tweens.To(&object, &label, getAlpha, setAlpha, 0.0f, 0.3f).SetEase(Ease::InOutSine);
//
// Every tween may name an owner object: once that object is destroyed the tween is killed
// without running anything, so no callback or setter ever reaches a freed object. A
// sequence without an owner of its own ends when the owner of any of its tweens is gone.
// Tweens with no owner at all must be killed by whoever made them before what their
// callbacks use goes away. Transform tweens: TransformTweens.h.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

class TweenCore;

class TweenManager final : public FrameSystem {
public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager() override;

    /// The runtime's tween manager, which the frame host made; a runtime without one is a
    /// programmer error.
    static TweenManager& Of(const Runtime& runtime);
    /// The runtime's tween manager, or null.
    static TweenManager* Find(const Runtime& runtime);
    /// The tween manager of `object`'s runtime; null, with an error logged, when it has none.
    /// The typed tween helpers (transforms, sprites, UI, audio) find theirs this way.
    static TweenManager* For(const GameObject& object);

    /// Room for this many tweens and sequences at once, made ahead so that a busy frame does
    /// not grow the lists; more still fit, the lists grow then.
    void SetCapacity(int tweens, int sequences);
    int tweenCapacity() const { return _tweenCapacity; }
    int sequenceCapacity() const { return _sequenceCapacity; }

    /// The ease of new tweens that set none (out-quad unless changed).
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }
    Ease defaultEase() const { return _defaultEase; }

    /// Tweens a value read by `getter` and written by `setter` to `to` over `duration`
    /// seconds. `owner` bounds its life (may be null); `target` is what per-target kills
    /// match (may be null). The start value is read when the tween first moves.
    Tween To(GameObject* owner, const void* target, std::function<float()> getter,
             std::function<void(float)> setter, float to, float duration);
    Tween To(GameObject* owner, const void* target, std::function<Vec2()> getter,
             std::function<void(Vec2)> setter, Vec2 to, float duration);
    Tween To(GameObject* owner, const void* target, std::function<Vec3()> getter,
             std::function<void(Vec3)> setter, Vec3 to, float duration);
    Tween To(GameObject* owner, const void* target, std::function<Color()> getter,
             std::function<void(Color)> setter, Color to, float duration);
    /// Tweens a set of Euler angles in degrees; `mode` says whether it takes the shortest way.
    Tween ToAngles(GameObject* owner, const void* target, std::function<Vec3()> getter,
                   std::function<void(Vec3)> setter, Vec3 to, float duration,
                   RotateMode mode = RotateMode::Fast);
    /// Tweens a number from `from` to `to` that belongs to nobody, handing each value to
    /// `onValue`.
    Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue,
                  GameObject* owner = nullptr);
    /// Moves a point to `to` in `jumps` arcs `height` high (a drop bouncing into place).
    Tween Jump(GameObject* owner, const void* target, std::function<Vec3()> getter,
               std::function<void(Vec3)> setter, Vec3 to, float height, int jumps, float duration);
    /// Shakes a 3D value (usually Euler angles) about its start and brings it back there.
    /// See ShakeTween for `vibrato`, `randomness` and `fadeOut`; the draws come from the
    /// runtime's random source.
    Tween Shake(GameObject* owner, const void* target, std::function<Vec3()> getter,
                std::function<void(Vec3)> setter, float duration, Vec3 strength, int vibrato,
                float randomness, bool fadeOut);

    /// An empty sequence, playing from the next update unless paused.
    Sequence CreateSequence(GameObject* owner = nullptr);
    /// Calls `action` after `seconds` (real seconds when `unscaled`). Kill it to cancel.
    Tween DelayedCall(float seconds, std::function<void()> action, bool unscaled = false,
                      GameObject* owner = nullptr);

    /// Kills every tween (not those placed in sequences) made on `target`; with `complete`
    /// each is completed first. Returns how many.
    int Kill(const void* target, bool complete = false);
    /// Completes every tween made on `target`. Returns how many.
    int Complete(const void* target);
    /// True if a tween made on `target` is playing.
    bool IsTweening(const void* target) const;
    /// Kills everything.
    int KillAll(bool complete = false);
    /// Tweens and sequences that exist (not counting those placed in sequences).
    int ActiveCount() const;

    /// Advances every tween: game-time ones by `deltaTime`, unscaled ones by
    /// `unscaledDeltaTime`. OnTweens calls it with the frame's times.
    void Update(float deltaTime, float unscaledDeltaTime);
    void OnTweens(Runtime& runtime) override;

private:
    template <class Core>
    std::shared_ptr<Core> Add(std::shared_ptr<Core> core, GameObject* owner, const void* target);
    template <class T>
    Tween MakeValue(GameObject* owner, const void* target, std::function<T()> getter,
                    std::function<void(T)> setter, T to, float duration, bool angles);

    Runtime& _runtime;
    std::vector<std::shared_ptr<TweenCore>> _active;
    Ease _defaultEase = kDefaultEase;
    int _tweenCapacity = 0;
    int _sequenceCapacity = 0;
    bool _dropped = false;  // some entries of `_active` are to be removed
};

}  // namespace engine::tween
