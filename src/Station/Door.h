#pragma once
// The door of a room: its collider blocks the way while it is enabled; opening it also shows
// the open door's picture.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine {
class Collider;
}
namespace engine::render {
class Sprite;
class SpriteRenderer;
}  // namespace engine::render

class Door : public engine::Component {
public:
    void Fields(engine::content::FieldVisitor& v);

    /// Opens the way: the open picture shows and the collider goes off.
    void Activate();
    /// Blocks the way: the collider comes on; the picture stays as it is.
    void Deactivate();

private:
    engine::Collider* _collider = nullptr;
    engine::render::Sprite* _doorUnlockedSprite = nullptr;
    engine::render::SpriteRenderer* _spriteRenderer = nullptr;
};
