#pragma once
// A timeline of tweens and callbacks placed at times. Moving the sequence moves every step
// whose span it crosses, in order of start (in reverse order when a back-and-forth pass runs
// backwards), and runs the callbacks it passes. Internal to the tween module.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tween {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    bool IsSequence() const override { return true; }

    /// Places `tween` so that it starts `at` seconds in (plus its own delay). False, with the
    /// tween left as it was, when it cannot be taken: gone, already started, already placed,
    /// this sequence itself, or this sequence has already started.
    bool Insert(double at, std::shared_ptr<TweenCore> tween);
    bool InsertCallback(double at, std::function<void()> callback);
    /// Adds empty time at the end.
    bool AppendInterval(double seconds);
    /// The end of the last step: where Append places the next one.
    double end() const { return duration; }
    /// Where the last tween was placed: where Join places the next one.
    double lastInsert() const { return _lastInsert; }

protected:
    void Render(double from, double to, bool innerCallbacks) override;
    bool OwnersAlive() const override;
    void MarkKilled() override;
    void RewindSilently() override;

private:
    struct Step {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
    };

    bool CanTakeSteps() const;
    void AddStep(Step step);
    // Moves forward through [from, to]; a step at `from` counts only at the start of a pass.
    bool Forward(double from, double to, bool innerCallbacks, unsigned generation);
    // Moves backward from `from` down to `to`.
    bool Backward(double from, double to, bool innerCallbacks, unsigned generation);
    void RewindSteps();

    std::vector<Step> _steps;                  // sorted by start, insertion order among equals
    std::vector<WeakRef<GameObject>> _owners;  // the owners of the steps
    double _lastInsert = 0;
    bool _atPassStart = true;  // the next forward move begins a pass
};

}  // namespace engine::tween
