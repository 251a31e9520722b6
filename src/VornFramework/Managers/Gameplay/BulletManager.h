#pragma once
// Hands out bullets from the bullet pool and takes them back once they are used up.
#include "Core/Managers/Pooling/BulletPoolManager.h"
#include "VornFramework/Managers/Gameplay/Bullet.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace VornFramework::Managers::Gameplay {

class BulletManager : public engine::Component {
public:
    /// Editor: where bullets in flight are placed.
    engine::GameObject* bulletContainer = nullptr;

    void Fields(engine::content::FieldVisitor& v) { v.Field("bulletContainer", bulletContainer); }

    /// Container hook.
    void Construct(Core::Managers::Pooling::BulletPoolManager& bulletPoolManager) {
        _bulletPoolManager = &bulletPoolManager;
    }

    /// A clone of `templ` at `position` (world) under the container, active, that comes back
    /// to the pool when it is used up; its component T, or null when the template gives no
    /// bullet (the clone, if any, goes back at once).
    template <class T>
    T* SpawnBullet(engine::Vec3 position, const engine::content::TemplateRef& templ) {
        Bullet* bullet = Spawn(position, templ);
        return bullet ? bullet->gameObject().GetComponent<T>() : nullptr;
    }

private:
    Bullet* Spawn(engine::Vec3 position, const engine::content::TemplateRef& templ);
    void DestroyBullet(Bullet& bullet);

    Core::Managers::Pooling::BulletPoolManager* _bulletPoolManager = nullptr;
};

}  // namespace VornFramework::Managers::Gameplay
