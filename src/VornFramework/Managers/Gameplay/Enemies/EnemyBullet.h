#pragma once
// What a distance zombie's shot does when it reaches the wall: a point of damage (or the
// editor's figure). It sits on the shot's template before its Bullet, so it hears the contact
// before the bullet is used up and goes back to its pool. The shot's layer sees only the wall,
// so it passes through the zombies on its way.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

class WallManager;

namespace VornFramework::Managers::Gameplay {

class EnemyBullet : public engine::Component {
public:
    /// Editor: the damage a shot does to the wall.
    int damage = 1;

    void Fields(engine::content::FieldVisitor& v) { v.Field("damage", damage); }

    /// Container hook: the wall the shots hurt.
    void Construct(WallManager& wallManager) { _wallManager = &wallManager; }

protected:
    void OnCreate() override;
    void OnTriggerBegin(engine::Collider& other) override { Hit(other); }
    void OnCollisionBegin(engine::Collider& other) override { Hit(other); }

private:
    void Hit(engine::Collider& other);

    WallManager* _wallManager = nullptr;
    int _wallLayer = -1;
};

}  // namespace VornFramework::Managers::Gameplay
