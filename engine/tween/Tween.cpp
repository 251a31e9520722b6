/*
 * Forwards handle calls to the tween's core, which the handle holds only weakly. Queries, settings
 * and controls lock the core while they run, so a callback that drops the tween midway cannot free
 * it under the call. Queries fall back to false or 0 once the core is gone, and setters return the
 * handle either way so that chains keep working. Some setters also refuse a tween that is in a
 * sequence or has started up.
 */
#include "engine/tween/Tween.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

bool Tween::IsActive() const {
    auto c = Lock();
    return c && c->Live();
}

bool Tween::IsPlaying() const {
    auto c = Lock();
    return c && c->playing();
}

bool Tween::IsComplete() const {
    auto c = Lock();
    return c && c->Live() && c->complete();
}

float Tween::Elapsed() const {
    auto c = Lock();
    return c && !c->killed() ? static_cast<float>(c->position()) : 0.0f;
}

float Tween::Duration(bool includeLoops) const {
    auto c = Lock();
    if (!c)
        return 0;
    // Before a speed-based tween starts up, `duration` still holds its speed, so the result is not
    // yet in seconds.
    return includeLoops ? static_cast<float>(c->FullDuration()) : c->duration;
}

int Tween::CompletedLoops() const {
    auto c = Lock();
    return c ? c->CompletedLoops() : 0;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto c = Lock(); c && !c->IsSequence())
        c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto c = Lock(); c && !c->nested())
        c->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = Lock(); c && !c->nested()) {
        // Any negative count becomes -1, and 0 becomes 1, since zero passes would give a full
        // length of 0.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    // The core turns the speed into seconds once, at startup, so a flag set later would not be
    // applied there.
    if (auto c = Lock(); c && !c->startedUp() && !c->IsSequence())
        c->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto c = Lock())
        c->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto c = Lock(); c && !c->nested())
        c->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto c = Lock(); c && !c->startedUp())
        c->relative = relative;
    return *this;
}

Tween& Tween::SetOwner(GameObject* owner) {
    if (auto c = Lock())
        c->owner = owner;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (auto c = Lock())
        c->target = target;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto c = Lock())
        c->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto c = Lock())
        c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto c = Lock())
        c->onComplete = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (auto c = Lock())
        c->Play();
}

void Tween::Pause() {
    // The core's Play, Restart, Complete and Kill refuse nested tweens themselves; its Pause does
    // not, so the check is made here.
    if (auto c = Lock(); c && !c->nested())
        c->Pause();
}

void Tween::Restart(bool includeDelay) {
    if (auto c = Lock())
        c->Restart(includeDelay);
}

void Tween::Complete(bool withCallbacks) {
    if (auto c = Lock())
        c->Complete(withCallbacks);
}

void Tween::Kill(bool complete) {
    if (auto c = Lock())
        c->Kill(complete);
}

bool Tween::operator==(const Tween& other) const {
    // Compares shared ownership instead of locked pointers, so two handles to one dead tween stay
    // equal and still differ from handles to another. Default handles equal each other.
    return !_core.owner_before(other._core) && !other._core.owner_before(_core);
}

}  // namespace engine::tween
