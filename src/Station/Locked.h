#pragma once
// The lock overlay of a room: sprites that fade out one after another when the room opens and
// fade back in, in the same order, when it is locked again.
#include <functional>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine::render {
class SpriteRenderer;
}

class Locked : public engine::Component {
public:
    /// One sprite of the overlay and how long its fade takes, in seconds.
    struct LockSprite {
        engine::render::SpriteRenderer* sprite = nullptr;
        float duration = 0;
        void Fields(engine::content::FieldVisitor& v);
    };

    void Fields(engine::content::FieldVisitor& v) { v.Field("_lockSprites", _lockSprites); }

    /// Fades every sprite out in turn (game time), then calls `onFinished` (may be empty).
    void Unlock(std::function<void()> onFinished = {});
    /// Fades every sprite in in turn, calling `onStarted` as the fades begin and `onFinished`
    /// when the last one has ended (each may be empty).
    void Lock(std::function<void()> onStarted = {}, std::function<void()> onFinished = {});

    const std::vector<LockSprite>& lockSprites() const { return _lockSprites; }

private:
    void Play(float alpha, std::function<void()> onStarted, std::function<void()> onFinished);

    std::vector<LockSprite> _lockSprites;
};
