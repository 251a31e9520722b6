#pragma once
// Plays a timeline clip on its object's children: sets their keyed values every frame and
// calls the clip's events once each as the clip passes their times. It plays from the start
// whenever it is enabled (unless `playOnEnable` is off) and stops when disabled; a clip
// that does not loop holds its last values at the end. A scene's intro is one of these.
//
// Content fields: "clip" (TimelineClip), "playOnEnable", "speed", "unscaledTime".
#include <memory>
#include <vector>

#include "engine/anim/TimelineClip.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

namespace engine::anim {

class TimelineAnimator : public Component {
public:
    TimelineClip clip;
    bool playOnEnable = true;
    float speed = 1;
    /// Runs on real time, unaffected by the game's time scale.
    bool unscaledTime = false;

    void Fields(content::FieldVisitor& v);

    /// Plays the clip from its start (its values at 0 show at once; events at 0 run with the
    /// next frame's update).
    void Play();
    /// Stops where it stands; no further events run.
    void Stop();
    bool isPlaying() const { return _playing; }
    /// Seconds into the clip.
    float time() const { return _time; }
    /// Shows the clip's values at `seconds` without running events.
    void Sample(float seconds);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void ResolveTargets();
    // Runs the events in (from, to], and those at `from` too when `fromIncluded`; false once
    // an event stopped the clip.
    bool RunEvents(float from, float to, bool fromIncluded);

    std::vector<WeakRef<GameObject>> _targets;  // one per track, empty if missing
    float _time = 0;
    bool _playing = false;
    bool _atStart = false;
};

}  // namespace engine::anim
