#include "Station/Locked.h"

#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SpriteTweens.h"
#include "engine/tween/TweenManager.h"

void Locked::LockSprite::Fields(engine::content::FieldVisitor& v) {
    v.Field("sprite", sprite);
    v.Field("duration", duration);
}

void Locked::Unlock(std::function<void()> onFinished) {
    Play(0, {}, std::move(onFinished));
}

void Locked::Lock(std::function<void()> onStarted, std::function<void()> onFinished) {
    Play(1, std::move(onStarted), std::move(onFinished));
}

void Locked::Play(float alpha, std::function<void()> onStarted, std::function<void()> onFinished) {
    auto* tweens = engine::tween::TweenManager::For(gameObject());
    if (!tweens)
        return;
    engine::tween::Sequence sequence = tweens->CreateSequence(&gameObject());
    for (const LockSprite& entry : _lockSprites)
        if (entry.sprite)
            sequence.Append(engine::tween::Fade(*entry.sprite, alpha, entry.duration));
    if (onStarted)
        sequence.OnStart(std::move(onStarted));
    if (onFinished)
        sequence.OnComplete(std::move(onFinished));
}
