/*
 * Builds a sequence through a handle that does not keep it alive. Each step locks the core, hands
 * it the time and the tween or callback, and returns the handle, so a chain of calls carries on
 * harmlessly when the sequence is gone.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine::tween {

// The IsSequence check is what makes the static cast valid; other cores give null.
std::shared_ptr<SequenceCore> Sequence::LockSequence() const {
    auto c = Lock();
    return c && c->IsSequence() ? std::static_pointer_cast<SequenceCore>(c) : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto s = LockSequence())
        s->Insert(s->end(), tween.Lock());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto s = LockSequence())
        s->Insert(s->lastInsert(), tween.Lock());
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (auto s = LockSequence())
        s->Insert(seconds, tween.Lock());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto s = LockSequence())
        s->AppendInterval(seconds);
    return *this;
}

// A callback takes no time, so a following Append starts at the same moment.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto s = LockSequence())
        s->InsertCallback(s->end(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (auto s = LockSequence())
        s->InsertCallback(seconds, std::move(callback));
    return *this;
}

}  // namespace engine::tween
