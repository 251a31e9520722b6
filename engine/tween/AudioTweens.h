#pragma once
// A tween of an audio source's volume (fades in and out). An audio source belongs to the
// audio engine, not to a scene object, so the tween is owned by the object that uses the
// source, and made on the
// source as its target: kill it (Kill(source, owner)) when the source is given back.
#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

inline Tween FadeVolume(audio::AudioSource& source, GameObject& owner, float to, float duration) {
    TweenManager* m = TweenManager::For(owner);
    if (!m)
        return {};
    audio::AudioSource* p = &source;
    return m->To(
        &owner, p, [p] { return p->Volume(); }, [p](float v) { p->SetVolume(v); }, to, duration);
}

/// Kills the tweens made on `source`.
inline int Kill(audio::AudioSource& source, GameObject& owner, bool complete = false) {
    TweenManager* m = TweenManager::Find(owner.runtime());
    return m ? m->Kill(&source, complete) : 0;
}

}  // namespace engine::tween
