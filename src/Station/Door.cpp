#include "Station/Door.h"

#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

void Door::Fields(engine::content::FieldVisitor& v) {
    v.Field("_collider", _collider);
    v.Field("_doorUnlockedSprite", _doorUnlockedSprite);
    v.Field("_spriteRenderer", _spriteRenderer);
}

void Door::Activate() {
    if (_spriteRenderer && _doorUnlockedSprite)
        _spriteRenderer->sprite = _doorUnlockedSprite;
    if (_collider)
        _collider->SetEnabled(false);
}

void Door::Deactivate() {
    if (_collider)
        _collider->SetEnabled(true);
}
