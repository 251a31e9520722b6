#pragma once
// Tweens of a sprite renderer's colour and alpha, owned by its object and made on the
// renderer as their target (Kill(renderer) stops them).
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

/// The alpha of the sprite's colour.
inline Tween Fade(render::SpriteRenderer& sprite, float to, float duration) {
    TweenManager* m = TweenManager::For(sprite.gameObject());
    if (!m)
        return {};
    render::SpriteRenderer* p = &sprite;
    return m->To(
        &sprite.gameObject(), p, [p] { return p->color.a; }, [p](float a) { p->color.a = a; }, to,
        duration);
}

/// The whole colour, alpha included.
inline Tween ColorTo(render::SpriteRenderer& sprite, Color to, float duration) {
    TweenManager* m = TweenManager::For(sprite.gameObject());
    if (!m)
        return {};
    render::SpriteRenderer* p = &sprite;
    return m->To(
        &sprite.gameObject(), p, [p] { return p->color; }, [p](Color c) { p->color = c; }, to,
        duration);
}

/// Kills the tweens made on `sprite`.
inline int Kill(render::SpriteRenderer& sprite, bool complete = false) {
    TweenManager* m = TweenManager::Find(sprite.gameObject().runtime());
    return m ? m->Kill(&sprite, complete) : 0;
}

}  // namespace engine::tween
