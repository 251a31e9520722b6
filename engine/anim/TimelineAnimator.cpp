/*
 * Plays a clip on the objects its tracks name: each frame moves the clock on, writes the tracks'
 * values at the new time and then runs the events passed on the way. Targets are looked up at
 * creation, and again when their number no longer matches the tracks. Writing values and running
 * events can both switch this animator off, so the playing flag and the enabled state are looked
 * at again in mid-frame.
 */
#include "engine/anim/TimelineAnimator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::anim {

void TimelineAnimator::Fields(content::FieldVisitor& v) {
    v.Field("clip", clip);
    v.Field("playOnEnable", playOnEnable);
    v.Field("speed", speed);
    v.Field("unscaledTime", unscaledTime);
}

void TimelineAnimator::ResolveTargets() {
    // Sized before the search so that entry i belongs to track i; a target that is not found
    // leaves its entry empty, and Sample skips that track.
    _targets.assign(clip.tracks.size(), {});
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const std::string& path = clip.tracks[i].target;
        GameObject* o = path.empty() ? &gameObject() : gameObject().Find(path);
        if (!o) {
            log::Error("Timeline target '{0}' not found below '{1}'", path, gameObject().Path());
            continue;
        }
        _targets[i] = o;
    }
}

void TimelineAnimator::OnCreate() {
    ResolveTargets();
}

void TimelineAnimator::OnEnable() {
    if (playOnEnable)
        Play();
}

void TimelineAnimator::OnDisable() {
    Stop();
}

void TimelineAnimator::Play() {
    if (_targets.size() != clip.tracks.size())
        ResolveTargets();
    _time = 0;
    _playing = true;
    // Events at 0 are still owed: the next OnFrame counts its start time in, once, and clears
    // this.
    _atStart = true;
    Sample(0);
}

void TimelineAnimator::Stop() {
    _playing = false;
}

void TimelineAnimator::Sample(float seconds) {
    if (_targets.size() != clip.tracks.size())
        ResolveTargets();
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const TimelineTrack& track = clip.tracks[i];
        // Empty when the target was never found or has been freed since.
        GameObject* o = _targets[i].get();
        if (!o)
            continue;
        Transform& t = o->transform();
        if (!track.position.empty())
            t.SetLocalPosition(keys::Sample(track.position, seconds));
        if (!track.rotation.empty())
            t.SetLocalRotation(keys::Sample(track.rotation, seconds));
        if (!track.scale.empty())
            t.SetLocalScale(keys::Sample(track.scale, seconds));
        if (!track.alpha.empty()) {
            float a = keys::Sample(track.alpha, seconds);
            for (auto* r : o->GetComponents<render::SpriteRenderer>()) r->color.a = a;
        }
        // Last: switching an object off may switch this animator off with it.
        if (!track.active.empty()) {
            bool active = keys::Sample(track.active, seconds);
            if (o->activeSelf() != active)
                o->SetActive(active);
        }
    }
}

bool TimelineAnimator::RunEvents(float from, float to, bool fromIncluded) {
    for (const TimelineEvent& e : clip.events) {
        // The start is left out because the frame before ended there: going from 1 to 1.5 and then
        // to 2, an event at 1.5 runs in the first step only. Events run in list order, not sorted
        // by time.
        bool inside = (e.time > from || (fromIncluded && e.time == from)) && e.time <= to;
        if (!inside)
            continue;
        e.calls.Invoke();
        // An event may stop the clip (the intro switches its animator off at its end).
        if (!_playing || !IsActiveAndEnabled())
            return false;
    }
    return true;
}

void TimelineAnimator::OnFrame() {
    if (!_playing)
        return;
    float dt = (unscaledTime ? Time().unscaledDeltaTime : Time().deltaTime) * speed;
    // A negative speed holds the clip where it is; it does not play backwards.
    if (dt < 0)
        dt = 0;
    float length = clip.Length();
    float from = _time;
    bool fromIncluded = _atStart;
    _atStart = false;
    float to = from + dt;
    // Handled first because fmod by a length of 0 gives no number. Such a clip shows its values at
    // 0, runs its events at 0 and ends, even when it loops.
    if (length <= 0) {
        Sample(0);
        RunEvents(0, 0, fromIncluded);
        _playing = false;
        return;
    }
    if (to < length || !clip.loop) {
        bool ends = to >= length;
        if (ends)
            to = length;
        _time = to;
        Sample(to);
        if (!_playing || !IsActiveAndEnabled())
            return;
        if (!RunEvents(from, to, fromIncluded))
            return;
        // Cleared only after the events, since RunEvents takes a cleared flag for a stop and would
        // leave out the rest.
        if (ends)
            _playing = false;
        return;
    }
    // A looping clip passes its end: the rest of this pass, then on into the next ones.
    float wrapped = std::fmod(to, length);
    // With length 2, a step from 1.9 to 2.2 shows the values at 2 and runs the events after 1.9 up
    // to 2, then shows 0.2 and runs those from 0 to 0.2.
    Sample(length);
    if (!RunEvents(from, length, fromIncluded))
        return;
    _time = wrapped;
    Sample(wrapped);
    if (!_playing || !IsActiveAndEnabled())
        return;
    // Counts 0 in, as the new pass begins there; the next frame starts from the wrapped time
    // without it, so nothing runs twice.
    RunEvents(0, wrapped, true);
}

}  // namespace engine::anim
