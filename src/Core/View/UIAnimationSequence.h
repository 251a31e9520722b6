#pragma once
// Plays the view animations of an element (its own and its children's) together as one
// tween sequence on unscaled time: all of them start at once, and the sequence ends with
// the longest.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Sequence.h"

namespace Core::ViewManager {
class UIAnimation;
}

namespace Core::View {

class UIAnimationSequence : public engine::Component {
public:
    /// Plays every animation's show tween. A sequence already running is killed first, its
    /// completion not run. `onComplete` (may be empty) runs when the new sequence ends or is
    /// completed.
    void Show(std::function<void()> onComplete = {});
    /// Plays every animation's hide tween, as Show does.
    void Hide(std::function<void()> onComplete = {});
    /// Jumps the running sequence to its end, which runs its completion. Nothing when idle.
    void Complete();
    /// Kills the running sequence where it stands, without its completion, and forgets it.
    void Stop();

    /// True while a sequence is running.
    bool IsPlaying() const { return _sequence.IsActive(); }
    /// How many animations were collected when the component was created.
    int animationCount() const { return static_cast<int>(_animations.size()); }

protected:
    /// Collects the animations of this object and its descendants that are active now.
    void OnCreate() override;
    void OnDestroy() override { Stop(); }

private:
    void Play(bool show, std::function<void()> onComplete);

    // An animation's object may go before this one.
    std::vector<engine::WeakRef<ViewManager::UIAnimation>> _animations;
    engine::tween::Sequence _sequence;
};

}  // namespace Core::View
